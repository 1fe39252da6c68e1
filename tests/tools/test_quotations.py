# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the built-in quotations: the table, its sources and its review file.

src/collections/quotations/*.txt hold the Unicode text; tools/quotations.py makes
src/collections/QuotationsData.cpp (Greek in SPIonic) and docs/quotations-review.md
from them. The table is checked as the compiler sees it, read back from the .cpp.
"""

import contextlib
import io
import math
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import unittest

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import accents  # noqa: E402
import quotations  # noqa: E402
import spionic  # noqa: E402

SOURCES = REPO / "src" / "collections" / "quotations"
DATA = REPO / "src" / "collections" / "QuotationsData.cpp"
REVIEW = REPO / "docs" / "quotations-review.md"

# Each file's share of the 200 entries: (entries, {Greek lines: entries}).
SHARES = {
    "verse.txt": (100, {2: 10, 3: 3}),
    "prose-a.txt": (50, {2: 6, 3: 1}),
    "prose-b.txt": (50, {2: 5, 3: 0}),
}
NOT_CHECKED_PER_50 = 3

SPIONIC_CHARACTERS = (set(spionic.LOWER_LETTERS) | set(spionic.UPPER_LETTERS)
                      | set(spionic.MARK_CODES) | set(spionic.PUNCTUATION) | set(" .,-"))


def load_table():
    return quotations.parse_cpp(DATA.read_text(encoding="utf-8"))


def load_file(name):
    return quotations.parse_source((SOURCES / name).read_text(encoding="utf-8"), name)


def present_files():
    return [name for name in quotations.FILES if (SOURCES / name).exists()]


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

    def test_the_whole_table(self):
        # 200 entries, mostly of one line: 175 of one, 21 of two and 4 of three.
        self.assertEqual(len(self.table), 200)
        shares = {n: sum(1 for greek, _, _ in self.table if len(greek.split("\r\n")) == n)
                  for n in (1, 2, 3)}
        self.assertEqual(shares, {1: 175, 2: 21, 3: 4})

    def test_entries_within_limits(self):
        self.assertTrue(self.table, "the table is empty")
        self.assertLessEqual(len(self.table), 200)
        for number, entry in enumerate(self.table, start=1):
            with self.subTest(entry=number):
                self.assertEqual(len(entry), 3)
                greek, translation, origin = entry
                self.assertTrue(11 <= len(greek) <= 195, len(greek))
                self.assertTrue(13 <= len(translation) <= 227, len(translation))
                self.assertTrue(5 <= len(origin) <= 37, len(origin))
                # An origin names the place (a book, line, chapter or fragment
                # number) unless the saying is proverbial.
                self.assertTrue(origin == "Proverbial" or any(c.isdigit() for c in origin),
                                origin)
                for text in (translation, origin):
                    self.assertEqual(text, text.strip())
                    self.assertNotIn("\n", text)
                    self.assertNotIn("\r", text)

    def test_greek_is_spionic_in_one_to_three_lines(self):
        for number, (greek, _, _) in enumerate(self.table, start=1):
            with self.subTest(entry=number):
                self.assertTrue(set(greek) <= SPIONIC_CHARACTERS | {"\r", "\n"},
                                sorted(set(greek) - SPIONIC_CHARACTERS))
                lines = greek.split("\r\n")
                self.assertTrue(1 <= len(lines) <= 3, len(lines))
                for line in lines:
                    self.assertNotIn("\n", line)
                    self.assertNotIn("\r", line)
                    self.assertTrue(line.strip(), "empty line or trailing line break")
                    self.assertEqual(line, line.strip())

    def test_last_word_never_has_a_grave(self):
        # A quotation ends at a pause, so its last word has the acute even where the edition's
        # sentence goes on (and a grave there would be a slip in any case).
        for number, (greek, _, _) in enumerate(self.table, start=1):
            with self.subTest(entry=number):
                last_word = spionic.to_unicode(greek).split()[-1]
                self.assertNotIn("\u0300", unicodedata.normalize("NFD", last_word), last_word)

    def test_an_oxytone_before_a_word_has_the_grave(self):
        # Swete's Septuagint gives the acute before direct speech, as a pause.
        allowed = {170: ["θεός Γενηθήτω"]}
        for number, (greek, _, _) in enumerate(self.table, start=1):
            with self.subTest(entry=number):
                found = [pair for line in spionic.to_unicode(greek).split("\r\n")
                         for pair in accents.acute_before_a_word(line)]
                self.assertEqual(found, allowed.get(number, []))

    def test_no_greek_twice(self):
        # Compared without accents and punctuation, so that a saying entered
        # twice with a different mark is still caught.
        def bare(greek):
            text = unicodedata.normalize("NFD", spionic.to_unicode(greek).lower())
            return "".join(c for c in text if c.isalpha())

        seen = {}
        for number, (greek, _, _) in enumerate(self.table, start=1):
            with self.subTest(entry=number):
                self.assertNotIn(bare(greek), seen, "same Greek as entry %s"
                                 % seen.get(bare(greek)))
                seen[bare(greek)] = number


class AccentCheck(unittest.TestCase):
    def test_what_the_check_reports(self):
        cases = [  # (line, the places reported)
            ("ἀστέρας εἰσαθρεῖς ἀστήρ ἐμός. εἴθε γενοίμην", ["ἀστήρ ἐμός."]),
            ("καὶ νῦν φυλάσσω λαμπάδος τό σύμβολον,", ["τό σύμβολον,"]),
            ("ἀστὴρ ἐμός. εἴθε", []),                        # grave, and acute at a pause
            ("πόλεμος πάντων μὲν πατήρ ἐστι, πάντων", []),    # before an enclitic
            ("λύπης ἰατρός ἐστιν ὁ χρηστὸς φίλος", []),
            ("ὅς χ’ ἕτερον μὲν κεύθῃ", []),                  # an elided enclitic, aspirated
            ("ἀλλὰ τό γ’ ἔθος", []),
            ("ἄτιμόν ἐσθʼ, ὁποῖον", []),
            ("τίς οὗτος; τί φής", []),                       # the interrogative keeps its acute
            ("ἔσσεται ἦμαρ Ἴλιος ἱρή", []),                   # the line's last word
            ("ἀνθρώπῳ δαίμων. ἀλλά", []),                    # acute before the last syllable
            ("ὁδὸς ἄνω κάτω μία καὶ ὡυτή", []),
            ("ἡ ὁδός ἄνω", ["ὁδός ἄνω"]),
        ]
        for line, found in cases:
            with self.subTest(line=line):
                self.assertEqual(accents.acute_before_a_word(line), found)


class EachFile(unittest.TestCase):
    def test_files_stay_within_their_shares(self):
        self.assertIn("verse.txt", present_files())
        for name in present_files():
            entries, lines = SHARES[name]
            source = load_file(name)
            counts = {n: sum(1 for q in source if len(q.greek) == n) for n in (2, 3)}
            with self.subTest(file=name):
                self.assertLessEqual(len(source), entries)
                for n, share in lines.items():
                    self.assertLessEqual(counts[n], share, "%d-line entries" % n)
                if len(source) == entries:
                    self.assertEqual(counts, lines, "a full file has exactly its line shares")

    def test_at_most_three_unchecked_per_fifty(self):
        for name in present_files():
            entries, _ = SHARES[name]
            unchecked = [q.where for q in load_file(name) if not q.is_checked]
            with self.subTest(file=name):
                self.assertLessEqual(len(unchecked),
                                     NOT_CHECKED_PER_50 * math.ceil(entries / 50), unchecked)


class SourceAndTable(unittest.TestCase):
    def test_every_entry_round_trips(self):
        source, table = quotations.load(SOURCES), load_table()
        self.assertEqual(len(source), len(table))
        for number, (q, (greek, translation, origin)) in enumerate(zip(source, table), start=1):
            with self.subTest(entry=number, where=q.where):
                self.assertEqual((translation, origin), (q.english, q.origin))
                # The program's Greek reads back as the source's, line for line...
                self.assertEqual(spionic.to_unicode(greek).split("\r\n"),
                                 [fold(line) for line in q.greek])
                # ...and is the converter's own writing of what it reads as.
                self.assertEqual(spionic.to_spionic(spionic.to_unicode(greek)), greek)

    def test_files_are_read_in_table_order(self):
        source = quotations.load(SOURCES)
        order = [quotations.FILES.index(q.where.split(":")[0]) for q in source]
        self.assertEqual(order, sorted(order))
        self.assertEqual(len(source), sum(len(load_file(n)) for n in present_files()))


class GeneratedFiles(unittest.TestCase):
    def run_tool(self, tmp, *extra):
        return quotations.main(["quotations.py", "--cpp", str(tmp / "data.cpp"),
                                "--review", str(tmp / "review.md")] + list(extra))

    def test_committed_files_match_the_sources(self):
        with tempfile.TemporaryDirectory() as name:
            tmp = pathlib.Path(name)
            self.assertEqual(self.run_tool(tmp), 0)
            self.assertEqual(DATA.read_text(encoding="utf-8"),
                             (tmp / "data.cpp").read_text(encoding="utf-8"),
                             "QuotationsData.cpp is stale: run tools/quotations.py")
            self.assertEqual(REVIEW.read_text(encoding="utf-8"),
                             (tmp / "review.md").read_text(encoding="utf-8"),
                             "docs/quotations-review.md is stale: run tools/quotations.py")

    def test_check_mode_reports_a_stale_file(self):
        with tempfile.TemporaryDirectory() as name:
            tmp = pathlib.Path(name)
            shutil.copy(DATA, tmp / "data.cpp")
            shutil.copy(REVIEW, tmp / "review.md")
            self.assertEqual(self.run_tool(tmp, "--check"), 0)
            stale = (tmp / "data.cpp").read_text(encoding="utf-8").replace('"', '"a', 1)
            (tmp / "data.cpp").write_text(stale, encoding="utf-8")
            message = io.StringIO()
            with contextlib.redirect_stderr(message):
                self.assertEqual(self.run_tool(tmp, "--check"), 1)
            self.assertIn("data.cpp is stale", message.getvalue())
            self.assertNotIn("review.md", message.getvalue())
            self.assertEqual((tmp / "data.cpp").read_text(encoding="utf-8"), stale,
                             "--check must not write")

    def test_review_shows_each_entry(self):
        review = REVIEW.read_text(encoding="utf-8")
        for number, q in enumerate(quotations.load(SOURCES), start=1):
            with self.subTest(entry=number):
                self.assertIn("\n## %d. %s\n\n```\n%s\n```\n\n> %s\n\n- Checked: %s\n"
                              % (number, q.origin, "\n".join(fold(g) for g in q.greek),
                                 q.english, q.checked), review)


class SourceFormat(unittest.TestCase):
    GOOD = ("# comment\n\ngreek: λόγος λόγος\ngreek: ΛΟΓΟΣ\nenglish: Word upon word.\n"
            "origin: Nobody, fr. 1\nchecked: not checked: an example\n")

    def test_an_entry_is_read(self):
        (q,) = quotations.parse_source(self.GOOD + "\n", "x.txt")
        self.assertEqual(q.greek, ["λόγος λόγος", "ΛΟΓΟΣ"])
        self.assertEqual((q.english, q.origin, q.checked),
                         ("Word upon word.", "Nobody, fr. 1", "not checked: an example"))
        self.assertEqual(q.greek_spionic, "lo/gov lo/gov\r\nLOGOS")
        self.assertEqual(q.where, "x.txt:3")
        self.assertFalse(q.is_checked)
        self.assertEqual(quotations.limit_faults(q), [])

    def test_faults_are_refused(self):
        good = self.GOOD
        cases = [
            (good.replace("λόγος λόγος", "λόγος [λόγος]"), "'['"),
            (good.replace("λόγος λόγος", unicodedata.normalize("NFD", "λόγος")), "NFC"),
            (good.replace("origin: Nobody, fr. 1\n", ""), "no 'origin:'"),
            (good.replace("english: ", "english: A.\nenglish: "), "second 'english:'"),
            (good + "greek: ἔτι\n", "Greek after the translation"),
            (good.replace("english: Word", "english:  Word"), "spaces around"),
            (good.replace("english: Word upon word.", "english: "), "empty value"),
            (good.replace("checked: not checked: an example", "checked: not checked:"),
             "'not checked: REASON'"),
            (good.replace("checked: not checked: an example", "checked: Not checked, lost"),
             "'not checked: REASON'"),
            (good.replace("origin:", "source:"), "expected"),
            (good.replace("\n\n", "\n \n"), "blank line with spaces"),
            (good.replace("\n", "\r\n"), "CR LF"),
            ("english: E.\norigin: Nobody\nchecked: yes\n", "no 'greek:'"),
            (good.replace("greek: ΛΟΓΟΣ", "greek: λόγος καλὸς"), "last word καλὸς has a grave"),
            (good.replace("greek: ΛΟΓΟΣ", "greek: λόγος καλὸς."), "last word καλὸς. has a grave"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(ValueError) as caught:
                    quotations.parse_source(text, "x.txt")
                self.assertIn(message, str(caught.exception))

    def test_a_grave_is_refused_only_on_the_last_word(self):
        for last_line in ("καλὸς λόγος", "λόγος καλός", "λόγος καλός.", "Ἴλιος ἱρή"):
            with self.subTest(last_line=last_line):
                text = self.GOOD.replace("greek: ΛΟΓΟΣ", "greek: " + last_line)
                (q,) = quotations.parse_source(text, "x.txt")
                self.assertEqual(q.greek[-1], last_line)
        # Only the quotation's last word: a line that ends a verse within it keeps its grave.
        (q,) = quotations.parse_source(self.GOOD.replace("greek: λόγος λόγος", "greek: λόγος ἱρὴ"),
                                       "x.txt")
        self.assertEqual(q.greek[0], "λόγος ἱρὴ")

    def test_limits_at_their_edges(self):
        def entry(greek="ἀεὶ ἀεί", english="x" * 13, origin="x" * 5):
            q = quotations.Quotation("x.txt:1")
            q.greek = greek if isinstance(greek, list) else [greek]
            q.english, q.origin, q.checked = english, origin, "yes"
            return q

        cases = [  # (entry, the fault named, or None)
            (entry(), None),                                   # 11 SPIonic characters
            (entry(greek="οὐ λόγος"), "Greek has 10"),
            (entry(greek="α" * 195), None),
            (entry(greek="α" * 196), "Greek has 196"),
            (entry(greek=["α" * 96, "β" * 97]), None),         # CR LF counts: 195
            (entry(greek=["α" * 97, "β" * 97]), "Greek has 196"),
            (entry(english="x" * 12), "translation has 12"),
            (entry(english="x" * 227), None),
            (entry(english="x" * 228), "translation has 228"),
            (entry(origin="x" * 4), "origin has 4"),
            (entry(origin="x" * 37), None),
            (entry(origin="x" * 38), "origin has 38"),
            (entry(greek=["ἀεὶ ἀεί"] * 3), None),
            (entry(greek=["ἀεὶ ἀεί"] * 4), "4 Greek lines"),
        ]
        for q, fault in cases:
            with self.subTest(greek=q.greek, english=len(q.english), origin=len(q.origin)):
                faults = quotations.limit_faults(q)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])

    def test_load_reads_files_in_order_and_refuses_greek_twice(self):
        block = "greek: %s\nenglish: Word upon word.\norigin: Nobody, fr. %d\nchecked: yes\n"
        with tempfile.TemporaryDirectory() as name:
            tmp = pathlib.Path(name)
            (tmp / "prose-b.txt").write_text(block % ("λόγος λόγου", 3), encoding="utf-8")
            (tmp / "verse.txt").write_text(block % ("λόγος λόγῳ", 1), encoding="utf-8")
            self.assertEqual([q.origin for q in quotations.load(tmp)],
                             ["Nobody, fr. 1", "Nobody, fr. 3"])
            (tmp / "prose-a.txt").write_text(block % ("λόγος λόγῳ", 2), encoding="utf-8")
            with self.assertRaises(ValueError) as caught:
                quotations.load(tmp)
            self.assertIn("prose-a.txt:1: the same Greek as verse.txt:1", str(caught.exception))
            (tmp / "prose-a.txt").write_text(block % ("λόγος", 2), encoding="utf-8")
            with self.assertRaises(ValueError) as caught:
                quotations.load(tmp)
            self.assertIn("prose-a.txt:1: Greek has 6 characters", str(caught.exception))

    def assert_compiles(self, cpp):
        compiler = shutil.which("c++") or shutil.which("g++") or shutil.which("clang++")
        if compiler is None:
            self.skipTest("no C++ compiler to read the generated table")
        result = subprocess.run([compiler, "-std=c++17", "-fsyntax-only",
                                 "-I", str(DATA.parent), str(cpp)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_tool_writes_nothing_from_a_faulty_source(self):
        block = "greek: %s\nenglish: Word upon word.\norigin: Nobody, fr. 1\nchecked: yes\n"
        letters = "αβγδεζηθικλμνξοπρστυφχψω"

        def distinct(n):  # n different Greek texts of 11 or more SPIonic characters
            return ["ἀεὶ ἀεί " + letters[i // 24] + letters[i % 24] for i in range(n)]

        full = [block % g for g in distinct(200)]
        full[7] = full[7].replace("Word upon word.", 'A "quoted" word \\ and a backslash.')
        cases = [
            ("\n".join(full), None),
            ("\n".join(block % g for g in distinct(201)), "201 entries, more than 200"),
            (block.replace("english", "englsh") % "ἀεὶ ἀεί", "verse.txt:2: expected"),
        ]
        for text, fault in cases:
            with self.subTest(fault=fault), tempfile.TemporaryDirectory() as name:
                tmp = pathlib.Path(name)
                (tmp / "verse.txt").write_text(text, encoding="utf-8")
                message = io.StringIO()
                with contextlib.redirect_stderr(message):
                    status = quotations.main(["quotations.py", "--dir", str(tmp),
                                              "--cpp", str(tmp / "data.cpp"),
                                              "--review", str(tmp / "review.md")])
                if fault is None:
                    self.assertEqual(status, 0, message.getvalue())
                    self.assertIn("static_assert(200 == EntryCount",
                                  (tmp / "data.cpp").read_text(encoding="utf-8"))
                    self.assert_compiles(tmp / "data.cpp")
                else:
                    self.assertEqual(status, 2)
                    self.assertIn(fault, message.getvalue())
                    self.assertFalse((tmp / "data.cpp").exists())
                    self.assertFalse((tmp / "review.md").exists())


if __name__ == "__main__":
    unittest.main()
