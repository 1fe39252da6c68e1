#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the SPIonic key-map chart that Mnemora's key-map window shows.

The chart is a keyboard on which every key shows what it types in the SPIonic
encoding: the Greek letter (unshifted) and its capital (with Shift), or the
mark a mark code puts on a letter, shown on iota for the narrow codes and on
alpha for the wide ones.  Every Greek form on it comes from the converter's
own tables (spionic.py), so the chart cannot drift from the encoding.  All
text is drawn as outlines from GFS Didot, so the picture needs no font.

    spionic_chart.py OUTPUT.svg [--font FONT]

Every key that types something carries a <desc> naming its codes, one a line, which the tests read.
"""

import argparse
import pathlib
import sys
import unicodedata
from xml.sax.saxutils import escape

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import spionic  # noqa: E402

DEFAULT_FONT = "/usr/share/fonts/opentype/didot/GFSDidot.otf"

# A US keyboard: each key as (unshifted, shifted).
ROWS = [
    ["`~", "1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)", "-_", "=+"],
    ["qQ", "wW", "eE", "rR", "tT", "yY", "uU", "iI", "oO", "pP", "[{", "]}", "\\|"],
    ["aA", "sS", "dD", "fF", "gG", "hH", "jJ", "kK", "lL", ";:", "'\""],
    ["zZ", "xX", "cC", "vV", "bB", "nN", "mM", ",<", ".>", "/?"],
]
ROW_INDENT = [0, 0.5, 0.8, 1.3]  # in key widths, as on a real keyboard

NARROW_BASE = "i"  # a narrow code's mark is shown on iota
WIDE_BASE = "a"    # a wide code's mark on alpha
WIDE_CODES = {wide for _, wide, _ in spionic._MARK_TABLE if wide}
PLAIN = {".": "full stop", ",": "comma", "-": "dash"}

MARK_NAMES = {
    spionic.SMOOTH: "smooth breathing", spionic.ROUGH: "rough breathing",
    spionic.ACUTE: "acute", spionic.GRAVE: "grave", spionic.CIRCUMFLEX: "circumflex",
    spionic.DIAERESIS: "diaeresis", spionic.IOTA_SUBSCRIPT: "iota subscript",
}

W, H = 1000, 1000
KEY = 72          # key pitch
KEY_H = 118       # key height
TOP = 120         # first row


def typed(code):
    """(Greek shown on the key, description) for one ASCII code, or None."""
    if code in spionic.LOWER_LETTERS:
        return spionic.LOWER_LETTERS[code], "letter " + spionic.LOWER_LETTERS[code]
    if code in spionic.UPPER_LETTERS:
        return spionic.UPPER_LETTERS[code], "capital " + spionic.UPPER_LETTERS[code]
    if code == "|":
        return spionic.to_unicode(WIDE_BASE + code), "iota subscript"
    if code in spionic.MARK_CODES:
        name = " + ".join(MARK_NAMES[m] for m in spionic.MARK_CODES[code])
        wide = code in WIDE_CODES
        shown = spionic.to_unicode((WIDE_BASE if wide else NARROW_BASE) + code)
        return shown, "%s (%s)" % (name, "wide" if wide else "narrow")
    if code in spionic.PUNCTUATION:
        shown = spionic.PUNCTUATION[code]
        return shown, unicodedata.name(shown).lower()
    if code in PLAIN:
        return code, PLAIN[code]
    return None


def encoding_codes():
    """Every ASCII code the encoding gives a meaning."""
    return (set(spionic.LOWER_LETTERS) | set(spionic.UPPER_LETTERS) | set(spionic.MARK_CODES)
            | set(spionic.PUNCTUATION) | set(PLAIN))


class Outlines:
    """Text as SVG paths: each glyph defined once, placed with <use>."""

    def __init__(self, path):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.scale = 1.0 / self.font["head"].unitsPerEm
        self.defs = {}

    def width(self, text, size):
        return sum(self.glyphs[self.cmap[ord(ch)]].width for ch in text) * self.scale * size

    def text(self, text, x, y, size, fill="#000", anchor="start"):
        if anchor == "middle":
            x -= self.width(text, size) / 2
        parts = []
        for ch in text:
            name = self.cmap[ord(ch)]
            if name not in self.defs:
                pen = SVGPathPen(self.glyphs)
                self.glyphs[name].draw(pen)
                self.defs[name] = pen.getCommands()
            if self.defs[name]:
                parts.append('<use xlink:href="#%s" transform="translate(%.1f %.1f) scale(%.4f %.4f)"/>'
                             % (glyph_id(name), x, y, self.scale * size, -self.scale * size))
            x += self.glyphs[name].width * self.scale * size
        return '<g fill="%s">%s</g>' % (fill, "".join(parts))

    def definitions(self):
        return "".join('<path id="%s" d="%s"/>' % (glyph_id(name), d)
                       for name, d in sorted(self.defs.items()) if d)


def glyph_id(name):
    return "g_" + "".join(ch if ch.isalnum() else "_%02x" % ord(ch) for ch in name)


def key_svg(out, x, y, unshifted, shifted):
    lower, upper = typed(unshifted), typed(shifted)
    used = lower or upper
    body = ['<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="7" fill="%s" stroke="#7a7f8a" stroke-width="1.5"/>'
            % (x + 2, y + 2, KEY - 4, KEY_H - 4, "#ffffff" if used else "#e4e6ea")]
    legend = "#6d7380"
    body.append(out.text(shifted, x + 9, y + 26, 19, legend))
    body.append(out.text(unshifted, x + 9, y + KEY_H - 14, 19, legend))
    if upper:
        body.append(out.text(upper[0], x + KEY / 2 + 8, y + 50, 34, "#7b1f1f", "middle"))
    if lower:
        body.append(out.text(lower[0], x + KEY / 2 + 8, y + KEY_H - 22, 40, "#000", "middle"))
    desc = "\n".join("%s: %s" % (code, meaning[1]) for code, meaning in ((unshifted, lower), (shifted, upper)) if meaning)
    desc = "<desc>%s</desc>" % escape(desc) if desc else ""
    return "<g>%s%s</g>" % (desc, "".join(body))


def chart(font_path):
    out = Outlines(font_path)
    body = [out.text("SPIonic Keyboard Mapping", W / 2, 62, 40, "#1d2b4f", "middle")]
    for row, keys in enumerate(ROWS):
        x0 = (W - 13.5 * KEY) / 2 + ROW_INDENT[row] * KEY
        y = TOP + row * (KEY_H + 8)
        for i, key in enumerate(keys):
            body.append(key_svg(out, x0 + i * KEY, y, key[0], key[1]))
    cap_example = "0A = %s,  9H = %s" % (spionic.to_unicode("0A"), spionic.to_unicode("9H"))
    iota_example = "sw&|zw = %s" % spionic.to_unicode("sw&|zw")
    lines = [
        "Small letters unshifted, capitals with Shift; v and j both type final %s." % spionic.LOWER_LETTERS["v"],
        "Marks follow the small letter they stand on: a)gge/llw = %s." % spionic.to_unicode("a)gge/llw"),
        "Narrow codes (on %s) follow %s; wide codes (on %s) follow %s." % (
            spionic.LOWER_LETTERS[NARROW_BASE], " ".join(spionic.LOWER_LETTERS[c] for c in "eiou"),
            spionic.LOWER_LETTERS[WIDE_BASE],
            " ".join(spionic.LOWER_LETTERS[c] for c in sorted(spionic.WIDE_LETTERS, key="ahwr".index))),
        "Capitals: a capital's marks are typed before it:  " + cap_example + ".",
        "Iota subscript: | after the vowel, before or after its accent:  " + iota_example + ".",
    ]
    y = TOP + 4 * (KEY_H + 8) + 56
    for line in lines:
        body.append(out.text(line, 50, y, 26, "#1d2b4f"))
        y += 52
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'version="1.2" baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<title>SPIonic Keyboard Mapping</title>\n'
            '<defs>%s</defs>\n<rect width="%d" height="%d" fill="#f3f1ea"/>\n%s\n</svg>\n'
            % (W, H, W, H, out.definitions(), W, H, "\n".join(body)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("output")
    parser.add_argument("--font", default=DEFAULT_FONT)
    args = parser.parse_args()
    pathlib.Path(args.output).write_text(chart(args.font), encoding="utf-8")


if __name__ == "__main__":
    main()
