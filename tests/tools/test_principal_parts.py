# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the built-in principal-parts table and its review file.

The table (src/collections/PrincipalPartsData.cpp) is SPIonic ASCII; the
review file docs/principal-parts-review.md is its Unicode rendering and must
be regenerated whenever the table changes.
"""

import pathlib
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import review_principal_parts as review  # noqa: E402
import spionic  # noqa: E402

DATA = REPO / "src" / "collections" / "PrincipalPartsData.cpp"
REVIEW = REPO / "docs" / "principal-parts-review.md"

# The headwords and meanings the window lists, in entry order: the reference
# the data file is checked against.
EXPECTED_HEADWORDS = [
    ("a)gge/llw", "announce"),  # 0
    ("a1gw", "lead"),  # 1
    ("-ai0ne/w", "praise"),  # 2
    ("ai9re/w", "take [act.], choose [mid.]"),  # 3
    ("ai1rw", "lift, remove"),  # 4
    ("ai0sqa&nomai", "perceive"),  # 5
    ("ai0sxu&nw", "disgrace [act.], am ashamed [pass.]"),  # 6
    ("a)kou&w", "hear"),  # 7
    ("a(li/skomai", "am captured"),  # 8
    ("a#llomai", "leap"),  # 9
    ("a(marta&nw", "make a mistake, miss"),  # 10
    ("a)nali/skw", "spend"),  # 11
    ("a!rxw", "begin, rule"),  # 12
    ("au0ca&nw, au!cw", "increase"),  # 13
    ("a)fikne/omai", "arrive"),  # 14
    ("bai/nw", "walk, go"),  # 15
    ("ba&llw", "throw"),  # 16
    ("bio&w, za&w", "live"),  # 17
    ("bou&lomai", "want, wish"),  # 18
    ("game/w", "take as my wife [act.], take as my husband [mid.]"),  # 19
    ("gela&w", "laugh"),  # 20
    ("gi/gnomai", "become"),  # 21
    ("gignw&skw", "recognise"),  # 22
    ("da&knw", "bite"),  # 23
    ("dei=", "it is necessary, there is need"),  # 24
    ("dei/knumi", "show"),  # 25
    ("de/xomai", "receive"),  # 26
    ("de/w", "bind"),  # 27
    ("dida&skw", "teach"),  # 28
    ("di/dwmi", "give"),  # 29
    ("doke/w", "seem"),  # 30
    ("du/namai", "can, be able"),  # 31
    ("e0a&w", "allow"),  # 32
    ("e0gei/rw", "arouse"),  # 33
    ("e0qe/lw", "wish"),  # 34
    ("ei0mi/", "be"),  # 35
    ("e0lau/nw", "drive"),  # 36
    ("e0le/gxw", "cross-examine, refute"),  # 37
    ("e3lkw", "drag"),  # 38
    ("e0pi/stamai", "know, understand"),  # 39
    ("e3pomai", "follow"),  # 40
    ("e1rxomai", "go"),  # 41
    ("e0rwta&w", "ask"),  # 42
    ("e0sqi/w", "eat"),  # 43
    ("eu9ri/skw", "find"),  # 44
    ("e1xw", "have"),  # 45
    ("h#domai", "be pleased, enjoy"),  # 46
    ("qa&ptw", "bury"),  # 47
    ("-qnh&|skw", "die"),  # 48
    ("i3hmi", "send, shoot"),  # 49
    ("i3sthmi", "make stand [tr.], stand [intr.]"),  # 50
    ("kai/w", "burn"),  # 51
    ("kale/w", "call"),  # 52
    ("ka&mnw", "toil, be tired"),  # 53
    ("klai/w, kla&w", "weep"),  # 54
    ("kle/ptw", "steal"),  # 55
    ("komi/zw", "care for, carry"),  # 56
    ("kri/nw", "judge"),  # 57
    ("kta&omai", "obtain, gain"),  # 58
    ("-ktei/nw", "kill"),  # 59
    ("lamba&nw", "take"),  # 60
    ("lanqa&nw", "escape the notice of"),  # 61
    ("le/gw", "collect, say"),  # 62
    ("lei/pw", "leave"),  # 63
    ("manqa&nw", "learn"),  # 64
    ("ma&xomai", "fight"),  # 65
    ("me/lei", "it concerns"),  # 66
    ("me/llw", "intend, be about (to)"),  # 67
    ("me/nw", "stay, remain"),  # 68
    ("-mimnh&skw", "remind [act.], remember [mid.]"),  # 69
    ("ne/w", "swim"),  # 70
    ("nomi/zw", "think, consider"),  # 71
    ("-oi1gnumi", "open"),  # 72
    ("oi]da", "know"),  # 73
    ("oi]mai, oi1omai", "think"),  # 74
    ("-o1llumi", "destroy [act.], perish [mid.]"),  # 75
    ("o1mnumi", "swear"),  # 76
    ("o(ra&w", "see"),  # 77
    ("o)rgi/zw", "enrage, anger"),  # 78
    ("o)fei/lw", "owe, ought"),  # 79
    ("o)fliska&nw", "owe, incur a penalty"),  # 80
    ("pai/w", "strike"),  # 81
    ("pa&sxw", "suffer"),  # 82
    ("pei/qw", "persuade [act.], obey [mid.]"),  # 83
    ("pe/mpw", "send"),  # 84
    ("pe/tomai", "fly"),  # 85
    ("pi/mplhmi", "fill"),  # 86
    ("pi/nw", "drink"),  # 87
    ("pi/ptw", "fall"),  # 88
    ("ple/w", "sail"),  # 89
    ("pra&ttw", "act, do"),  # 90
    ("punqa&nomai", "enquire, find out"),  # 91
    ("pwle/w", "sell"),  # 92
    ("r(h&gnumi", "break"),  # 93
    ("r(i/ptw", "throw"),  # 94
    ("shmai/nw", "show"),  # 95
    ("spei/rw", "sow"),  # 96
    ("ste/llw", "equip, send"),  # 97
    ("stre/fw", "turn"),  # 98
    ("sfa&llw", "trip up, deceive"),  # 99
    ("sw&|zw", "save"),  # 100
    ("tele/w", "finish, accomplish"),  # 101
    ("te/mnw", "cut"),  # 102
    ("ti/qhmi", "place, put"),  # 103
    ("ti/ktw", "give birth to, beget"),  # 104
    ("titrw&skw", "wound"),  # 105
    ("tre/pw", "turn [tr.]"),  # 106
    ("tre/fw", "nourish, support"),  # 107
    ("tre/xw", "run"),  # 108
    ("tugxa&nw", "happen"),  # 109
    ("u(pisxne/omai", "promise"),  # 110
    ("fai/nw", "reveal [act.], appear, seem [mid.]"),  # 111
    ("fe/rw", "carry, bear"),  # 112
    ("feu&gw", "flee"),  # 113
    ("fhmi/", "say"),  # 114
    ("fqa&nw", "anticipate"),  # 115
    ("fqei/rw", "destroy, corrupt"),  # 116
    ("fobe/omai", "fear"),  # 117
    ("fu/w", "produce [tr.], be by nature [intr.]"),  # 118
    ("xai/rw", "rejoice"),  # 119
    ("xrh&", "it is necessary"),  # 120
    ("yeu/dw", "deceive"),  # 121
    ("w)ne/omai", "buy"),  # 122
]

# Meanings whose second box holds the imperfect.
IMPERFECT_MEANINGS = {"be", "know, understand", "know", "think", "it is necessary", "say"}

# A form after conversion: Greek letters and marks, with an optional leading
# hyphen; several forms on a line are joined by ", ".
_FORM = r"-?[\u0370-\u03ff\u1f00-\u1fff\u0300-\u036f]+"
FORM_LINE = re.compile("^%s(, %s)*$" % (_FORM, _FORM))


def load_entries():
    return review.parse_entries(DATA.read_text(encoding="ascii"))


class ReviewFile(unittest.TestCase):
    def test_committed_review_matches_the_data(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp) / "review.md"
            self.assertEqual(review.main(["review", "--cpp", str(DATA), "--out", str(out)]), 0)
            regenerated = out.read_text(encoding="utf-8")
        self.assertEqual(REVIEW.read_text(encoding="utf-8"), regenerated,
                         "docs/principal-parts-review.md is stale: run tools/review_principal_parts.py")

    def test_parser_reads_c_escapes(self):
        text = ('const VerbEntry Entries[EntryCount] = {\n'
                '    {"h(", "a \\"b\\"", {"a\\\\", "x\\r\\ny", "", "", "", ""}}, // 0\n'
                '};\n')
        self.assertEqual(review.parse_entries(text),
                         [("h(", 'a "b"', ["a\\", "x\r\ny", "", "", "", ""])])
        with self.assertRaises(ValueError):
            review.parse_entries('    {"a", "b", {"c"}},\n')

    def test_rows_show_unicode_and_line_breaks(self):
        rendered = review.render([("a)gge/llw", "announce", ["a\r\nb", "", "", "", "", ""])])
        self.assertIn("| 0 | ἀγγέλλω | announce | α / β |  |  |  |  |  |", rendered)


class TableShape(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entries = load_entries()

    def test_headwords_and_meanings(self):
        self.assertEqual(len(self.entries), 123)
        self.assertEqual([(h, m) for h, m, _ in self.entries], EXPECTED_HEADWORDS)

    def test_parts_are_well_formed(self):
        for number, (_, _, parts) in enumerate(self.entries):
            for column, part in enumerate(parts):
                if not part:
                    continue
                with self.subTest(entry=number, column=column):
                    lines = part.split("\r\n")
                    self.assertLessEqual(len(lines), 3)
                    self.assertNotIn("\n", part.replace("\r\n", ""))
                    self.assertNotIn("\r", part.replace("\r\n", ""))
                    for line in lines:
                        self.assertTrue(line, "empty line or trailing line break")
                        # Canonical codes: wide after α η ω ρ, narrow after ε ι ο υ.
                        self.assertEqual(spionic.to_spionic(spionic.to_unicode(line)), line)
                        self.assertRegex(spionic.to_unicode(line), FORM_LINE)

    def test_first_entry(self):
        self.assertEqual(self.entries[0], (
            "a)gge/llw", "announce",
            ["a)ggelw~", "h!ggeila", "h!ggelka", "h!ggelmai", "h)gge/lqhn", "a)ggelqh&somai"]))

    def test_entries_with_few_parts(self):
        filled = lambda number: [bool(p) for p in self.entries[number][2]]
        self.assertEqual(filled(5), [True, True, False, True, False, False])
        self.assertEqual(filled(46), [False, False, False, False, True, True])

    def test_imperfect_entries_fill_the_second_box(self):
        imperfects = [n for n, (_, m, _) in enumerate(self.entries) if m in IMPERFECT_MEANINGS]
        self.assertEqual(imperfects, [35, 39, 73, 74, 114, 120])
        for number in imperfects:
            with self.subTest(entry=number):
                self.assertTrue(self.entries[number][2][1])
        self.assertTrue(self.entries[114][2][1].startswith("e1fhn"))

    def test_forms_late_or_unattested_in_attic_are_left_out(self):
        # LSJ cites ἐκλαύσθην only from late writers, gives κλέπτω no future
        # passive, knows νεύσομαι only from Hesychius and the aorist and
        # perfect of νέω only in compounds.
        parts = lambda number: self.entries[number][2]
        self.assertEqual(parts(54)[4], "")
        self.assertEqual(parts(55)[5], "")
        self.assertEqual(parts(70)[:3], ["neusou=mai", "-e/neusa", "-ne/neuka"])

    def test_go_has_three_futures(self):
        self.assertEqual(len(self.entries[41][2][0].split("\r\n")), 3)


if __name__ == "__main__":
    unittest.main()
