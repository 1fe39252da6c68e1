# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed key-map chart is the one tools/spionic_chart.py draws from the converter's
tables, and it shows every code of the encoding."""

import pathlib
import sys
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import spionic  # noqa: E402
import spionic_chart  # noqa: E402

CHART = REPO / "src" / "resources" / "images" / "spionic-keymap.svg"
SVG = "{http://www.w3.org/2000/svg}"


def key_codes():
    """{code: meaning} from the <desc> of every key on the committed chart."""
    codes = {}
    root = ET.parse(CHART).getroot()
    for desc in root.iter(SVG + "desc"):
        for entry in desc.text.split("\n"):
            code, meaning = entry.split(": ", 1)
            codes[code] = meaning
    return codes


class ChartTest(unittest.TestCase):
    def test_committed_chart_is_the_generated_one(self):
        self.assertEqual(CHART.read_text(encoding="utf-8"), spionic_chart.chart(spionic_chart.DEFAULT_FONT),
                         "run tools/spionic_chart.py %s" % CHART.relative_to(REPO))

    def test_every_code_of_the_encoding_is_on_a_key(self):
        codes = key_codes()
        for table in (spionic.LOWER_LETTERS, spionic.UPPER_LETTERS, spionic.MARK_CODES, spionic.PUNCTUATION):
            for code in table:
                self.assertIn(code, codes)
        for code in ".,-":
            self.assertIn(code, codes)

    def test_keys_say_what_the_code_types(self):
        codes = key_codes()
        cases = [
            ("a", "letter α"), ("Q", "capital Θ"), ("v", "letter ς"), ("j", "letter ς"), ("c", "letter ξ"),
            ("0", "smooth breathing (narrow)"), (")", "smooth breathing (wide)"),
            ("/", "acute (narrow)"), ("&", "acute (wide)"), ("_", "grave (wide)"), ("~", "circumflex (wide)"),
            ("3", "rough breathing + acute (narrow)"), ("{", "rough breathing + circumflex (wide)"),
            ("5", "diaeresis + acute (narrow)"), ("|", "iota subscript"),
            (";", "greek question mark"), (":", "greek ano teleia"),
        ]
        for code, meaning in cases:
            with self.subTest(code=code):
                self.assertEqual(codes[code], meaning)

    def test_keys_without_a_code_show_nothing(self):
        codes = key_codes()
        for code in "`%^7*8\"<>?VJ":
            self.assertNotIn(code, codes)


if __name__ == "__main__":
    unittest.main()
