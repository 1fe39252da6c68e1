# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of tools/spionic.py, the SPIonic <-> Unicode Greek converter."""

import pathlib
import subprocess
import sys
import unicodedata
import unittest

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import spionic  # noqa: E402

# (SPIonic, Unicode, SPIonic written back with the wide/narrow rule)
ENCODING_EXAMPLES = [
    ("a)gge/llw", "ἀγγέλλω", "a)gge/llw"),
    ("h!ggeila", "ἤγγειλα", "h!ggeila"),
    ("a)ggelqh&somai", "ἀγγελθήσομαι", "a)ggelqh&somai"),
    ("e0ruqro&v", "ἐρυθρός", "e0ruqro/v"),
    ("i3ppov", "ἵππος", "i3ppov"),
    ("o!fiv", "ὄφις", "o1fiv"),
    ("r(h&twr", "ῥήτωρ", "r(h&twr"),
    ("sw&|zw", "σῴζω", "sw&|zw"),
    ("oi]da", "οἶδα", "oi]da"),
    ("dei=", "δεῖ", "dei="),
    ("gnw~qi seauto&n.", "γνῶθι σεαυτόν.", "gnw~qi seauto/n."),
    # marks before capitals
    ("0A", "Ἀ", "0A"),
    ("9H", "Ἡ", "9H"),
]

# sample item -> (Unicode, SPIonic written back with the wide/narrow rule)
SAMPLE_EXPECTED = {
    "leuko&v": ("λευκός", "leuko/v"),
    "me&lav": ("μέλας", "me/lav"),
    "e0ruqro&v": ("ἐρυθρός", "e0ruqro/v"),
    "xlwro&v": ("χλωρός", "xlwro/v"),
    "kua&neov": ("κυάνεος", "kua&neov"),
    "krith&v": ("κριτής", "krith&v"),
    "basileu&v": ("βασιλεύς", "basileu/v"),
    # the sample file accents the last syllable (στρατιώτης would be stratiw&thv);
    # the converter draws what the code says
    "stratiwth&v": ("στρατιωτής", "stratiwth&v"),
    "r(h&twr": ("ῥήτωρ", "r(h&twr"),
    "le&wn": ("λέων", "le/wn"),
    "o!fiv": ("ὄφις", "o1fiv"),
    "a)lw&phc": ("ἀλώπηξ", "a)lw&phc"),
    "i3ppov": ("ἵππος", "i3ppov"),
    "ku&wn": ("κύων", "ku/wn"),
}


def nfc(text):
    return unicodedata.normalize("NFC", text)


class EncodingDocumentExamples(unittest.TestCase):
    def test_examples_both_ways(self):
        for code, greek, written_back in ENCODING_EXAMPLES:
            with self.subTest(code=code):
                self.assertEqual(spionic.to_unicode(code), nfc(greek))
                self.assertEqual(spionic.to_spionic(greek), written_back)
                self.assertEqual(spionic.to_unicode(written_back), nfc(greek))

    def test_letters(self):
        lower = "abgdezhqiklmncoprstufxyw"
        self.assertEqual(spionic.to_unicode(lower), "αβγδεζηθικλμνξοπρστυφχψω")
        self.assertEqual(spionic.to_unicode(lower.upper()), "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ")
        self.assertEqual(spionic.to_spionic("αβγδεζηθικλμνξοπρστυφχψω"), lower)
        # both final-sigma codes, and ς goes back to v
        self.assertEqual(spionic.to_unicode("lo/gov lo/goj"), "λόγος λόγος")
        self.assertEqual(spionic.to_spionic("λόγος"), "lo/gov")
        # a medial-sigma code at the end of a word stays σ
        self.assertEqual(spionic.to_unicode("los"), "λοσ")

    def test_every_mark_narrow_and_wide(self):
        # (narrow code, wide code or None, base ε/α with the mark as NFC)
        marks = [
            ("0", ")", "ἐ", "ἀ"), ("9", "(", "ἑ", "ἁ"),
            ("/", "&", "έ", "ά"), ("\\", "_", "ὲ", "ὰ"),
            ("=", "~", "ῖ", "ᾶ"),     # circumflex shown on ι and α
            ("1", "!", "ἔ", "ἄ"), ("2", "@", "ἒ", "ἂ"),
            ("3", "#", "ἕ", "ἅ"), ("4", "$", "ἓ", "ἃ"),
            ("]", "}", "ἶ", "ἆ"), ("[", "{", "ἷ", "ἇ"),
        ]
        for narrow, wide, on_narrow, on_wide in marks:
            base = "i" if narrow in "=][" else "e"
            with self.subTest(narrow=narrow, wide=wide):
                self.assertEqual(spionic.to_unicode(base + narrow), on_narrow)
                self.assertEqual(spionic.to_unicode(base + wide), on_narrow)
                self.assertEqual(spionic.to_unicode("a" + narrow), on_wide)
                self.assertEqual(spionic.to_unicode("a" + wide), on_wide)
                self.assertEqual(spionic.to_spionic(on_narrow), base + narrow)
                self.assertEqual(spionic.to_spionic(on_wide), "a" + wide)
        for code, greek in [("i+", "ϊ"), ("i5", "ΐ"), ("u6", "ῢ"), ("u+=", "ῧ")]:
            with self.subTest(code=code):
                self.assertEqual(spionic.to_unicode(code), greek)
                self.assertEqual(spionic.to_spionic(greek), code)

    def test_iota_subscript(self):
        cases = [
            ("sw&|zw", "σῴζω"), ("sw|&zw", "σῴζω"), ("tw~|", "τῷ"),
            ("h!|nesa", "ᾔνεσα"), ("a|", "ᾳ"), ("A|", "ᾼ"),
        ]
        for code, greek in cases:
            with self.subTest(code=code):
                self.assertEqual(spionic.to_unicode(code), greek)
        self.assertEqual(spionic.to_spionic("σῴζω"), "sw&|zw")
        self.assertEqual(spionic.to_spionic("ᾔνεσα"), "h!|nesa")

    def test_capitals_take_marks_before_them(self):
        cases = [
            ("0Aqh~nai", "Ἀθῆναι"), ("9Ermh=v", "Ἑρμῆς"),
            ("3Ellhn", "Ἕλλην"), ("[W", "Ὧ"), ("{W", "Ὧ"), ("0Odusseu/v", "Ὀδυσσεύς"),
        ]
        for code, greek in cases:
            with self.subTest(code=code):
                self.assertEqual(spionic.to_unicode(code), greek)
        # written back with the narrow codes
        self.assertEqual(spionic.to_spionic("Ὧ Ἀθῆναι"), "[W 0Aqh~nai")

    def test_punctuation(self):
        self.assertEqual(spionic.to_unicode("a)ll' ou0: ti/;"),
                         nfc("ἀλλ\u2019 οὐ\u0387 τί\u037e"))
        self.assertEqual(spionic.to_spionic("ἀλλ’ οὐ\u0387 τί\u037e"), "a)ll' ou0: ti/;")
        self.assertEqual(spionic.to_unicode("-ai0ne/w, a, b."), "-αἰνέω, α, β.")

    def test_digits_and_other_characters_pass_through_to_unicode(self):
        # digits are marks only on a lower-case letter or before a capital
        self.assertEqual(spionic.to_unicode("12 a1 3A 7"), "12 ἄ Ἅ 7")
        self.assertEqual(spionic.to_unicode("(3) [4]"), "(3) [4]")
        self.assertEqual(spionic.to_unicode("= 0 / 9 |"), "= 0 / 9 |")

    def test_every_apostrophe_and_dash_has_one_code(self):
        # U+02BC is the Perseus texts' elision mark, U+1FBD the koronis some use
        for mark in ("\u2019", "\u02bc", "\u1fbd", "'"):
            with self.subTest(mark="U+%04X" % ord(mark)):
                self.assertEqual(spionic.to_spionic("δ%s ἀλλ%s" % (mark, mark)), "d' a)ll'")
        self.assertEqual(spionic.to_spionic("θάνατος\u2014ἐγὼ \u2013 δὴ - ὦ"),
                         "qa&natov-e0gw_ - dh_ - w}")
        self.assertEqual(spionic.to_unicode("d' a)ll'"), "δ\u2019 ἀλλ\u2019")

    def test_characters_without_a_code_are_refused(self):
        # (text, the characters and indexes named in the refusal)
        cases = [
            ("[ἀστέρας]", [(0, "["), (8, "]")]),          # deletion brackets
            ("τῶν <δὲ> τριηράρχων", [(4, "<"), (7, ">")]),  # supplement
            ("ἄλλως (οὐ γὰρ)", [(6, "("), (13, ")")]),     # would read as a breathing
            ("| κάμνουσα |", [(0, "|"), (11, "|")]),        # the iota-subscript code
            ("„ὄμφαξ“", [(0, "„"), (6, "“")]),
            ("Ζεύς 2024", [(5, "2"), (6, "0"), (7, "2"), (8, "4")]),
            ("café", [(0, "c"), (1, "a"), (2, "f"), (3, "é")]),
            ("ᾱ ε\u0304", [(0, "ᾱ"), (3, "\u0304")]),        # macron, composed and not
            ("\u0301α", [(0, "\u0301")]),                    # a mark on no letter
            ("λόγος?\t", [(5, "?"), (6, "\t")]),
        ]
        for text, faults in cases:
            with self.subTest(text=text):
                with self.assertRaises(spionic.NoCodeError) as caught:
                    spionic.to_spionic(text)
                self.assertEqual(caught.exception.faults, faults)
                self.assertIsInstance(caught.exception, ValueError)
        # decomposed marks on a letter are fine
        self.assertEqual(spionic.to_spionic("ε\u0313\u0301"), "e1")

    def test_output_is_nfc(self):
        for code in ("a)gge/llw", "sw|&zw", "i5", "0A", "u6"):
            with self.subTest(code=code):
                out = spionic.to_unicode(code)
                self.assertTrue(unicodedata.is_normalized("NFC", out))


class SampleSources(unittest.TestCase):
    def read_items(self):
        raw = (REPO / "src" / "data" / "SampleSources.txt").read_bytes().decode("ascii")
        items = []
        for line in raw.split("\r\n"):
            if not line or line.startswith("*"):
                continue
            english, greek = line.split("*", 1)
            items.append((english, greek))
        return items

    def test_every_sample_item_converts_and_back(self):
        items = self.read_items()
        self.assertEqual(sorted(g for _, g in items), sorted(SAMPLE_EXPECTED))
        for english, code in items:
            with self.subTest(english=english):
                greek, written_back = SAMPLE_EXPECTED[code]
                self.assertEqual(spionic.to_unicode(code), greek)
                self.assertEqual(spionic.to_spionic(greek), written_back)
                self.assertEqual(spionic.to_unicode(written_back), greek)


class CommandLine(unittest.TestCase):
    def run_tool(self, args, stdin=b""):
        return subprocess.run(
            [sys.executable, str(REPO / "tools" / "spionic.py")] + args,
            input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)

    def test_arguments_and_stdin(self):
        result = self.run_tool(["to-unicode", "a)gge/llw", "sw&|zw"])
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.decode("utf-8"), "ἀγγέλλω σῴζω\n")
        result = self.run_tool(["to-spionic"], "ῥήτωρ\r\nλέων\r\n".encode("utf-8"))
        self.assertEqual(result.stdout, b"r(h&twr\r\nle/wn\r\n")

    def test_refusal_writes_nothing(self):
        result = self.run_tool(["to-spionic"], "ἀλλὰ [σὺ]\r\n".encode("utf-8"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertIn("'['", result.stderr.decode("utf-8"))
        self.assertIn("U+005D", result.stderr.decode("utf-8"))

    def test_bad_usage(self):
        self.assertNotEqual(self.run_tool(["backwards", "x"]).returncode, 0)
        self.assertNotEqual(self.run_tool([]).returncode, 0)


if __name__ == "__main__":
    unittest.main()


class SharedTable(unittest.TestCase):
    """The program converts word lists with the same table; both must give these results."""

    def test_shared_cases(self):
        path = REPO / "tests" / "data" / "spionic-cases.txt"
        for line in path.read_text(encoding="utf-8").splitlines():
            if not line or line.startswith("#"):
                continue
            unicode_text, code = line.split("\t")
            with self.subTest(unicode_text):
                self.assertEqual(spionic.to_spionic(unicode_text), code)

    def test_word_list_variants(self):
        # A combining tilde (U+0303) stands for the circumflex in many typed lists.
        self.assertEqual(spionic.to_spionic("\u03c9\u0313\u0303\u03c8"), "w}y")
        self.assertEqual(spionic.to_spionic("\u1f60\u0303"), spionic.to_spionic("\u1f66"))
