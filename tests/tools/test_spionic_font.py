# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the SPIonic stand-in font (tools/spionic-font/build_font.py).

Uses the font named by MNEMORA_SPIONIC_FONT when set, else builds one.
Run: /usr/bin/python3 -m unittest discover -s tests/tools
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

BUILD_SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "spionic-font" / "build_font.py"

# The encoding's letters, written out again here so a slip in the build
# script's table shows up.
LETTERS = dict(zip("abgdezhqiklmncoprsvjtufxyw", "αβγδεζηθικλμνξοπρσςςτυφχψω"))
LETTERS.update(zip("ABGDEZHQIKLMNCOPRSTUFXYW", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"))
LETTERS.update({"V": "Σ", "J": "Σ"})

MARK_CODES = "0)9(/&\\_=~1!2@3#4$]}[{+56|"

_tmpdir = None
font_path = None


def setUpModule():
    global _tmpdir, font_path
    font_path = os.environ.get("MNEMORA_SPIONIC_FONT")
    if not font_path:
        _tmpdir = tempfile.TemporaryDirectory()
        font_path = os.path.join(_tmpdir.name, "SPIonic.ttf")
        subprocess.run([sys.executable, str(BUILD_SCRIPT), font_path], check=True)


def tearDownModule():
    if _tmpdir:
        _tmpdir.cleanup()


class SpionicFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(font_path)
        cls.cmap = cls.font.getBestCmap()
        cls.glyphs = cls.font.getGlyphSet()

    def glyph_for(self, char):
        self.assertIn(ord(char), self.cmap, f"no glyph for {char!r}")
        return self.cmap[ord(char)]

    def outline(self, name):
        pen = RecordingPen()
        self.glyphs[name].draw(pen)
        return pen.value

    def advance(self, name):
        return self.font["hmtx"][name][0]

    def test_names(self):
        name = self.font["name"]
        for name_id, expected in [(1, "SPIonic"), (2, "Regular"), (4, "SPIonic"), (6, "SPIonic")]:
            with self.subTest(name_id=name_id):
                self.assertEqual(name.getDebugName(name_id), expected)
        self.assertIn(name.getDebugName(16), (None, "SPIonic"))

    def test_letter_codes_draw_their_greek_letters(self):
        for code, greek in LETTERS.items():
            with self.subTest(code=code, greek=greek):
                name = self.glyph_for(code)
                self.assertTrue(self.outline(name), "empty glyph")
                self.assertEqual(self.outline(name), self.outline(self.glyph_for(greek)))
                self.assertGreater(self.advance(name), 0)
        distinct = {self.glyph_for(code) for code in LETTERS}
        self.assertEqual(len(distinct), len(set(LETTERS.values())))

    def test_v_and_j_are_the_final_sigma(self):
        final = self.outline(self.glyph_for("ς"))
        self.assertEqual(self.outline(self.glyph_for("v")), final)
        self.assertEqual(self.outline(self.glyph_for("j")), final)
        self.assertNotEqual(self.outline(self.glyph_for("s")), final)

    def test_mark_codes_have_ink_and_no_advance(self):
        for code in MARK_CODES:
            with self.subTest(code=code):
                name = self.glyph_for(code)
                self.assertTrue(self.outline(name), "empty glyph")
                self.assertEqual(self.advance(name), 0)

    def test_punctuation(self):
        for code, shape in [(":", "\u0387"), (";", "\u037e"), ("'", "\u2019")]:
            with self.subTest(code=code):
                self.assertEqual(self.glyph_for(code), self.glyph_for(shape))
        for code in " .,-78?":
            with self.subTest(code=code):
                self.assertGreater(self.advance(self.glyph_for(code)), 0)

    def test_calt_gives_marks_a_spacing_form_before_capitals(self):
        self.assertIn("GSUB", self.font)
        gsub = self.font["GSUB"].table
        lookups = [gsub.LookupList.Lookup[i]
                   for record in gsub.FeatureList.FeatureRecord if record.FeatureTag == "calt"
                   for i in record.Feature.LookupListIndex]
        self.assertTrue(lookups, "no calt feature")
        substituted = {}
        for lookup in lookups:
            for rule in lookup.SubTable:
                self.assertEqual((lookup.LookupType, rule.Format), (6, 3),
                                 "expected a coverage-based chaining rule")
                inputs = set(rule.InputCoverage[0].glyphs)
                ahead = set(rule.LookAheadCoverage[0].glyphs)
                self.assertLessEqual({self.glyph_for(c) for c in LETTERS if c.isupper()}, ahead)
                self.assertFalse({self.glyph_for(c) for c in LETTERS if c.islower()} & ahead)
                for record in rule.SubstLookupRecord:
                    for single in gsub.LookupList.Lookup[record.LookupListIndex].SubTable:
                        substituted.update({g: s for g, s in single.mapping.items() if g in inputs})
        for code in MARK_CODES.replace("|", ""):
            with self.subTest(code=code):
                spacing = substituted.get(self.glyph_for(code))
                self.assertIsNotNone(spacing, "no spacing form")
                self.assertGreater(self.advance(spacing), 0)

    @unittest.skipUnless(shutil.which("hb-shape"), "hb-shape (libharfbuzz-bin) not installed")
    def test_harfbuzz_places_marks(self):
        def shape(text):
            out = subprocess.run(["hb-shape", font_path, text, "--output-format=json"],
                                 check=True, capture_output=True, text=True).stdout
            pen, placed = 0, []
            for g in json.loads(out):
                placed.append((g["g"], pen + g["dx"], g["ax"]))
                pen += g["ax"]
            return placed

        def ink(name, x):
            glyph = self.font["glyf"][name]
            return x + glyph.xMin, x + glyph.xMax

        # text, index of the letter, index of the mark
        for text, base, mark in [("a)", 0, 1), ("e0", 0, 1), ("i3", 0, 1), ("w~", 0, 1),
                                 ("u+", 0, 1), ("r(h", 0, 1), ("h|", 0, 1), ("sw&|zw", 1, 3),
                                 ("oi]da", 1, 2), ("ka/", 1, 2)]:
            with self.subTest(text=text):
                glyphs = shape(text)
                self.assertEqual(glyphs[mark][2], 0, "mark after a lower-case letter advanced")
                left, right = ink(glyphs[base][0], glyphs[base][1])
                mark_left, mark_right = ink(glyphs[mark][0], glyphs[mark][1])
                self.assertTrue(left < (mark_left + mark_right) / 2 < right,
                                f"mark at {mark_left}..{mark_right}, letter at {left}..{right}")
        for text in ["0A", "9H", "3I", "{W", ")A"]:
            with self.subTest(text=text):
                (mark, mark_x, mark_advance), (letter, letter_x, _) = shape(text)
                self.assertGreater(mark_advance, 0, "mark before a capital took no room")
                letter_left, letter_right = ink(letter, letter_x)
                self.assertLess(ink(mark, mark_x)[1], (letter_left + letter_right) / 2)


if __name__ == "__main__":
    unittest.main()
