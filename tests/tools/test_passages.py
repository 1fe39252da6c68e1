# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the built-in passages: the table, its source and its review file.

src/collections/PassagesSource.txt is the Unicode text; tools/passages.py makes
src/collections/PassagesData.cpp (Greek in SPIonic) and docs/passages-review.md
from it. The table is checked as the compiler sees it, read back from the .cpp.
"""

import contextlib
import io
import pathlib
import shutil
import sys
import tempfile
import unicodedata
import unittest

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import accents  # noqa: E402
import passages  # noqa: E402
import spionic  # noqa: E402

SOURCE = REPO / "src" / "collections" / "PassagesSource.txt"
DATA = REPO / "src" / "collections" / "PassagesData.cpp"
REVIEW = REPO / "docs" / "passages-review.md"

# The window's list: (origin, Greek lines). Passages 1, 9 and 20 use a hyphen,
# the others an en dash.
EXPECTED = [
    ("Aristophanes, Clouds 1-20", 21),
    ("Aeschylus, Agamemnon 1\u201311", 12),
    ("Sophocles, Antigone 1\u201310", 11),
    ("Euripides, Hippolytus 1\u20138", 9),
    ("Thucydides 6, 30\u201332", 7),
    ("Callimachus, Epigram XIX", 4),
    ("Callimachus, Epigram II", 6),
    ("Herodotus 6, 129", 11),
    ("Euripides, Hippolytus 73-87", 16),
    ("Euripides, Medea 1\u20138", 9),
    ("Sophocles, Oedipus Tyrannus 1\u201313", 14),
    ("Euripides, Medea 465\u2013474", 10),
    ("Euripides, Medea 476\u2013487", 13),
    ("Demosthenes, On The Crown 169", 4),
    ("Euripides, Medea 516\u2013519", 4),
    ("Septuagint: Psalm 23", 2),
    ("Homer, Iliad 1, 1\u20137", 7),
    ("Plato, Apology 40C\u201340E", 7),
    ("Babrius 19", 8),
    ("Xenophon IV, 7, 21-25", 10),
    ("Sophocles, Antigone 450\u2013457", 9),
]
# Where the critical text has fewer lines than the list: Epigram XIX is one couplet.
FEWER_LINES = {6: 2}
# Greek shorter than 175 characters, because the text itself is short.
SHORT_GREEK = {
    6: "one couplet",
    15: "four short verses, the list's 4 lines",
    16: "the psalm's first two verses",
}
EPIGRAMS = (6, 7)

SPIONIC_CHARACTERS = (set(spionic.LOWER_LETTERS) | set(spionic.UPPER_LETTERS)
                      | set(spionic.MARK_CODES) | set(spionic.PUNCTUATION) | set(" .,-"))


def load_table():
    return passages.parse_cpp(DATA.read_text(encoding="utf-8"))


def load_source():
    return passages.parse_source(SOURCE.read_text(encoding="utf-8"))


def fold(text):
    """The Unicode a SPIonic text reads back as: one apostrophe, one dash."""
    for mark in ("\u02bc", "\u1fbd"):
        text = text.replace(mark, "\u2019")
    for dash in ("\u2014", "\u2013"):
        text = text.replace(dash, "-")
    return unicodedata.normalize("NFC", text.replace(":", "\u0387"))


class TableShape(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.table = load_table()

    def test_entries_and_origins(self):
        self.assertEqual(len(self.table), 21)
        self.assertTrue(all(len(entry) == 5 for entry in self.table))
        self.assertEqual([entry[1] for entry in self.table], [o for o, _ in EXPECTED])

    def test_headings(self):
        headings = [entry[0] for entry in self.table]
        self.assertEqual(len(set(headings)), 21, "headings must be unique")
        for number, heading in enumerate(headings, start=1):
            with self.subTest(passage=number):
                self.assertTrue(30 <= len(heading) <= 70, len(heading))
                self.assertEqual(heading, heading.strip())
                self.assertNotIn("\n", heading)
                self.assertNotIn("\r", heading)

    def test_translations(self):
        for number, entry in enumerate(self.table, start=1):
            translation = entry[2]
            with self.subTest(passage=number):
                self.assertTrue(184 <= len(translation) <= 1515, len(translation))
                paragraphs = translation.split("\r\n")
                self.assertTrue(1 <= len(paragraphs) <= 7, len(paragraphs))
                for paragraph in paragraphs:
                    self.assertTrue(paragraph.strip(), "empty paragraph or trailing break")
                    self.assertNotIn("\n", paragraph)
                    self.assertNotIn("\r", paragraph)

    def test_greek_lines_and_line_factor(self):
        for number, (heading, _, translation, greek, factor) in enumerate(self.table, start=1):
            with self.subTest(passage=number):
                self.assertTrue(set(greek) <= SPIONIC_CHARACTERS | {"\r", "\n"},
                                sorted(set(greek) - SPIONIC_CHARACTERS))
                lines = greek.split("\r\n")
                self.assertNotIn("\n", "".join(lines))
                self.assertNotIn("\r", "".join(lines))
                for line in lines:
                    self.assertTrue(line.strip(), "empty line or trailing line break")
                    self.assertEqual(line, line.rstrip())
                self.assertEqual(factor, len(lines) + 1)
                self.assertEqual(len(lines), FEWER_LINES.get(number, EXPECTED[number - 1][1]))
                self.assertTrue(2 <= len(lines) <= 21)
                # Characters as the reader sees them, line breaks not counted.
                visible = len(greek) - 2 * (len(lines) - 1)
                self.assertLessEqual(visible, 1388)
                if number in SHORT_GREEK:
                    self.assertLess(visible, 175, "no longer short: drop the exception")
                else:
                    self.assertGreaterEqual(visible, 175)

    def test_an_oxytone_before_a_word_has_the_grave(self):
        for number, (_, _, _, greek, _) in enumerate(self.table, start=1):
            with self.subTest(passage=number):
                found = [pair for line in spionic.to_unicode(greek).split("\r\n")
                         for pair in accents.acute_before_a_word(line)]
                self.assertEqual(found, [])

    def test_speaker_lines_and_epigram_indents(self):
        for number, (_, _, translation, greek, _) in enumerate(self.table, start=1):
            lines = greek.split("\r\n")
            first = spionic.to_unicode(lines[0])
            with self.subTest(passage=number):
                # A speaker's name stands alone in capitals in both texts.
                speaker = first.isupper() and " " not in first
                self.assertEqual(speaker, translation.split("\r\n")[0].isupper())
                indented = [line.startswith("    ") for line in lines]
                if number in EPIGRAMS:
                    self.assertEqual(indented, [i % 2 == 1 for i in range(len(lines))])
                    self.assertFalse(any(line.startswith("     ") for line in lines))
                else:
                    self.assertFalse(any(line.startswith(" ") for line in lines))
        self.assertEqual(spionic.to_unicode(self.table[0][3].split("\r\n")[0]), "ΣΤΡΕΨΙΑΔΗΣ")


class SourceAndTable(unittest.TestCase):
    def test_every_passage_round_trips(self):
        source, table = load_source(), load_table()
        self.assertEqual(len(source), len(table))
        for passage, (heading, origin, translation, greek, factor) in zip(source, table):
            with self.subTest(passage=passage.number):
                self.assertEqual((heading, origin, translation, factor),
                                 (passage.heading, passage.origin,
                                  "\r\n".join(passage.translation), passage.line_factor))
                # The program's Greek reads back as the source's, line for line...
                self.assertEqual(spionic.to_unicode(greek).split("\r\n"),
                                 [fold(line) for line in passage.greek])
                # ...and is the converter's own writing of what it reads as.
                self.assertEqual(spionic.to_spionic(spionic.to_unicode(greek)), greek)

    def test_changed_places_are_recorded(self):
        changed = {p.number: p.changed for p in load_source()}
        # Passages whose critical text holds brackets, a parenthesis or typing faults.
        self.assertEqual(sorted(n for n, c in changed.items() if c), [2, 7, 12, 19])
        self.assertEqual(len(changed[2]), 2)
        self.assertEqual(len(changed[7]), 2)
        self.assertTrue(any("dashes" in c for c in changed[19]))

    def test_mended_places_read_right(self):
        table = load_table()
        greek = {n: spionic.to_unicode(e[3]) for n, e in enumerate(table, start=1)}
        cases = [
            (2, "ἀστέρας, ὅταν φθίνωσιν, ἀντολάς τε τῶν."),
            (2, "καὶ νῦν φυλάσσω λαμπάδος τὸ σύμβολον,"),
            (7, "ἀλλὰ σὺ μέν που"),
            (7, "ξεῖν’ Ἁλικαρνησεῦ τετράπαλαι"),
            (12, "θεοῖς τε κἀμοὶ παντί τ’ ἀνθρώπων γένει;"),
            (19, "κάμνουσα δ’ ἄλλως - οὐ γὰρ ἴσχυεν ψαύειν -"),
            (19, "ὄμφαξ ὁ βότρυς, οὐ πέπειρος, ὡς ᾤμην."),
        ]
        for number, text in cases:
            with self.subTest(passage=number, text=text):
                self.assertIn(text, greek[number])


class GeneratedFiles(unittest.TestCase):
    def run_tool(self, tmp, *extra):
        return passages.main(["passages.py", "--cpp", str(tmp / "data.cpp"),
                              "--review", str(tmp / "review.md")] + list(extra))

    def test_committed_files_match_the_source(self):
        with tempfile.TemporaryDirectory() as name:
            tmp = pathlib.Path(name)
            self.assertEqual(self.run_tool(tmp), 0)
            self.assertEqual(DATA.read_text(encoding="utf-8"),
                             (tmp / "data.cpp").read_text(encoding="utf-8"),
                             "PassagesData.cpp is stale: run tools/passages.py")
            self.assertEqual(REVIEW.read_text(encoding="utf-8"),
                             (tmp / "review.md").read_text(encoding="utf-8"),
                             "docs/passages-review.md is stale: run tools/passages.py")

    def test_check_mode_reports_a_stale_file(self):
        with tempfile.TemporaryDirectory() as name:
            tmp = pathlib.Path(name)
            shutil.copy(DATA, tmp / "data.cpp")
            shutil.copy(REVIEW, tmp / "review.md")
            self.assertEqual(self.run_tool(tmp, "--check"), 0)
            stale = (tmp / "review.md").read_text(encoding="utf-8").replace("ἀλλὰ", "ἀλ̀λὰ", 1)
            (tmp / "review.md").write_text(stale, encoding="utf-8")
            message = io.StringIO()
            with contextlib.redirect_stderr(message):
                self.assertEqual(self.run_tool(tmp, "--check"), 1)
            self.assertIn("review.md is stale", message.getvalue())
            self.assertNotIn("data.cpp", message.getvalue())
            self.assertEqual((tmp / "review.md").read_text(encoding="utf-8"), stale,
                             "--check must not write")

    def test_review_shows_each_passage(self):
        review = REVIEW.read_text(encoding="utf-8")
        for passage in load_source():
            with self.subTest(passage=passage.number):
                self.assertIn("## %d. %s\n" % (passage.number, passage.heading), review)
                self.assertIn("- Origin: %s\n" % passage.origin, review)
                self.assertIn("- Source: %s\n" % passage.source, review)
                for change in passage.changed:
                    self.assertIn("  - %s\n" % change, review)
                self.assertIn("\n".join(fold(line) for line in passage.greek), review)


class SourceFormat(unittest.TestCase):
    GOOD = ("@@ 1\nheading: H\norigin: O\nsource: S\nchanged: c\n"
            "translation:\nP1\nP2\ngreek:\nΛΟΓΟΣ\nλόγος [1] λόγος\n\n")

    def test_a_passage_is_read(self):
        text = self.GOOD.replace(" [1]", "")
        (passage,) = passages.parse_source("# comment\n\n" + text)
        self.assertEqual((passage.heading, passage.origin, passage.source, passage.changed),
                         ("H", "O", "S", ["c"]))
        self.assertEqual(passage.translation, ["P1", "P2"])
        self.assertEqual(passage.greek, ["ΛΟΓΟΣ", "λόγος λόγος"])
        self.assertEqual(passage.greek_spionic, "LOGOS\r\nlo/gov lo/gov")
        self.assertEqual(passage.line_factor, 3)

    def test_faults_are_refused(self):
        base = self.GOOD.replace(" [1]", "")
        cases = [
            (self.GOOD, "'['"),                                    # bracket in the Greek
            (base.replace("@@ 1", "@@ 2"), "out of order"),
            (base.replace("origin: O\n", ""), "no origin"),
            (base.replace("heading: H\n", "heading: H\nheading: G\n"), "second"),
            (base.replace("greek:\n", "greek:\n\n"), "empty Greek line"),
            (base.replace("translation:\nP1\nP2\n", "") + "translation:\nP1\n",
             "before 'greek:'"),
            (base + "greek:\nλόγος\n", "once each"),
            ("stray\n" + base, "before the first passage"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(ValueError) as caught:
                    passages.parse_source(text)
                self.assertIn(message, str(caught.exception))

    def test_c_literals_read_back(self):
        text = 'a "quoted" back\\slash and UTF-8 \u2013'
        entry = ('const Passage Entries[EntryCount] = {\n    // 1\n    {%s,\n     "o",\n'
                 '     "p\\r\\n"\n     "q",\n     "a\\\\",\n     3},\n};\n'
                 % passages.c_literal(text))
        self.assertEqual(passages.parse_cpp(entry), [(text, "o", "p\r\nq", "a\\", 3)])


if __name__ == "__main__":
    unittest.main()
