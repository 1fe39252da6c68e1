#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Build SPIonic.ttf, a stand-in for the SPIonic font, from GFS Didot.

SPIonic text is plain ASCII: letters stand for Greek letters and punctuation
codes stand for diacritics (see the encoding table in the project docs). This
script copies the Greek letters of a Unicode Greek font onto the ASCII codes and
builds the diacritics from the outlines of the font's own precomposed letters,
so marks look the way the type designers placed them.

Marks follow the lower-case letter they stand on. Each mark glyph has no
advance and is drawn to the left of its origin, so it lands on the preceding
letter even where no OpenType layout runs; under HarfBuzz (Qt) a GPOS `mark`
lookup then centres it exactly on whatever letter precedes it. Before a
capital the mark takes its own room: a GSUB `calt` rule swaps a mark code
followed by a capital for a spacing copy drawn at capital height.

Usage: build_font.py OUTPUT.ttf [--source GFSDidot.otf]
Needs python3-fonttools (Debian).
"""

import argparse
import sys
from pathlib import Path
import unicodedata

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

DEFAULT_SOURCE = "/usr/share/fonts/opentype/didot/GFSDidot.otf"

FAMILY = "SPIonic"
VERSION = "1.000"

# ASCII letter -> Greek lower-case letter, as the converter reads them (v and j: final sigma).
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from spionic import LOWER_LETTERS as LOWER  # noqa: E402

# Capitals are the same letters in upper case; a capital final sigma is Σ.
UPPER = {code.upper(): greek.upper() for code, greek in LOWER.items()}

# Mark kinds: name, narrow code, wide code (or None), and a precomposed letter
# of the source font whose accent outline we copy. The psili on omicron is
# also what defines where a letter's "top" is (see top_anchor()).
MARKS = [
    ("psili", "0", ")", "ὀ"),
    ("dasia", "9", "(", "ὁ"),
    ("oxia", "/", "&", "ό"),
    ("varia", "\\", "_", "ὸ"),
    ("perispomeni", "=", "~", "ῶ"),
    ("psili_oxia", "1", "!", "ὄ"),
    ("psili_varia", "2", "@", "ὂ"),
    ("dasia_oxia", "3", "#", "ὅ"),
    ("dasia_varia", "4", "$", "ὃ"),
    ("psili_perispomeni", "]", "}", "ὦ"),
    ("dasia_perispomeni", "[", "{", "ὧ"),
    ("dialytika", "+", None, "ϊ"),
    ("dialytika_oxia", "5", None, "ΐ"),
    ("dialytika_varia", "6", None, "ῒ"),
]
# The iota subscript goes under α, η or ω; it has a single code.
SUBSCRIPT = ("ypogegrammeni", "|", "ᾳ")

NARROW_VOWELS = "ειου"
WIDE_LETTERS = "αηωρ"
SUBSCRIPT_BASES = "αηω"

# ASCII punctuation with a Greek meaning, drawn by these Unicode glyphs.
PUNCTUATION = {":": "\u0387", ";": "\u037e", "'": "\u2019", "-": "-"}
# Codes the encoding does not use as marks keep their own shapes.
PLAIN = " .,78\"%*<>?^`"

# Outlines of accents lie above the x-height, the iota subscript below the
# baseline; letter bodies lie in between (ascenders and descenders do not
# matter, the letters that carry marks have none above x-height).
ABOVE_Y = 480
BELOW_Y = -50

# Room around a mark that stands before a capital.
CAP_MARK_LSB = 10
CAP_MARK_RSB = 30
CAP_ALPHA_KERN = -100


class Outline:
    """A glyph outline as a list of contours (recorded pen operations)."""

    def __init__(self, contours):
        self.contours = contours

    @classmethod
    def of_glyph(cls, glyph):
        pen = RecordingPen()
        glyph.draw(pen)
        contours, current = [], []
        for op, args in pen.value:
            current.append((op, args))
            if op in ("closePath", "endPath"):
                contours.append(current)
                current = []
        return cls(contours)

    @staticmethod
    def _bounds(contours):
        pen = BoundsPen(None)
        for contour in contours:
            for op, args in contour:
                getattr(pen, op)(*args)
        if pen.bounds is None:
            raise ValueError("empty outline")
        return pen.bounds

    def bounds(self):
        return self._bounds(self.contours)

    def center_x(self):
        xmin, _, xmax, _ = self.bounds()
        return (xmin + xmax) / 2

    def select(self, keep):
        """Contours whose bounds (xmin, ymin, xmax, ymax) satisfy keep."""
        return Outline([c for c in self.contours if keep(self._bounds([c]))])

    def shifted(self, dx, dy=0):
        contours = []
        for contour in self.contours:
            rec = RecordingPen()
            pen = TransformPen(rec, (1, 0, 0, 1, dx, dy))
            for op, args in contour:
                getattr(pen, op)(*args)
            contours.append(rec.value)
        return Outline(contours)

    def draw(self, pen):
        for contour in self.contours:
            for op, args in contour:
                getattr(pen, op)(*args)


def is_above(b):
    return b[1] > ABOVE_Y


def is_below(b):
    return b[3] < BELOW_Y


def is_body(b):
    return not is_above(b) and not is_below(b)


class Source:
    def __init__(self, path):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()

    def name(self, char):
        try:
            return self.cmap[ord(char)]
        except KeyError:
            raise SystemExit(f"source font has no glyph for U+{ord(char):04X} {char}")

    def outline(self, char):
        return Outline.of_glyph(self.glyphs[self.name(char)])

    def width(self, char):
        return self.glyphs[self.name(char)].width

    def part(self, composed, keep):
        """Marks of a precomposed letter, moved into the plain letter's
        coordinates (precomposed glyphs are sometimes shifted a little)."""
        outline = self.outline(composed)
        base = base_letter(composed)
        shift = self.outline(base).center_x() - outline.select(is_body).center_x()
        part = outline.select(keep)
        if not part.contours:
            raise SystemExit(f"no mark found in {composed}")
        return part.shifted(shift)

    def top_anchor(self, letter):
        """Where marks over this letter are centred: the centre of the
        smooth breathing in the font's precomposed form, else the middle."""
        composed = PSILI_FORMS.get(letter)
        if composed is None:
            return self.outline(letter).center_x()
        return self.part(composed, is_above).center_x()

    def bottom_anchor(self, letter):
        composed = SUBSCRIPT_FORMS.get(letter)
        if composed is None:
            return self.outline(letter).center_x()
        return self.part(composed, is_below).center_x()


# Precomposed letters used to find where marks sit on each letter.
PSILI_FORMS = {"α": "ἀ", "ε": "ἐ", "η": "ἠ", "ι": "ἰ", "ο": "ὀ", "υ": "ὐ", "ω": "ὠ", "ρ": "ῤ"}
SUBSCRIPT_FORMS = {"α": "ᾳ", "η": "ῃ", "ω": "ῳ"}


def base_letter(char):
    return unicodedata.normalize("NFD", char)[0]


def mean(values):
    values = list(values)
    return sum(values) / len(values)


def to_truetype(outline):
    pen = TTGlyphPen(None)
    # PostScript outlines run counter-clockwise; TrueType wants clockwise.
    outline.draw(Cu2QuPen(pen, max_err=1.0, reverse_direction=True))
    return pen.glyph()


def build(source_path, output_path):
    src = Source(source_path)

    glyphs = {}   # name -> Outline
    advances = {}
    cmap = {}
    marks = []

    def add_copy(char, codes):
        name = src.name(char)
        if name not in glyphs:
            glyphs[name] = src.outline(char)
            advances[name] = src.width(char)
        for code in codes:
            cmap[ord(code)] = name
        return name

    glyphs[".notdef"] = Outline.of_glyph(src.glyphs[".notdef"])
    advances[".notdef"] = src.glyphs[".notdef"].width

    for char in PLAIN:
        add_copy(char, [char])
    for code, char in PUNCTUATION.items():
        add_copy(char, [code, char])

    letter_glyph = {}
    for code, greek in list(LOWER.items()) + list(UPPER.items()):
        name = add_copy(greek, [code, greek])
        letter_glyph[greek] = name

    # Mark-local coordinates: x = 0 is the anchor of the letter the mark sits on.
    top = {letter: src.top_anchor(letter) for letter in set(LOWER.values())}
    bottom = {letter: src.bottom_anchor(letter) for letter in SUBSCRIPT_BASES}

    # Without layout the mark is drawn this far left of the pen, i.e. over an
    # average narrow or wide letter; HarfBuzz corrects it per letter.
    back = {
        "narrow": mean(src.width(c) - top[c] for c in NARROW_VOWELS),
        "wide": mean(src.width(c) - top[c] for c in WIDE_LETTERS),
        "subscript": mean(src.width(c) - bottom[c] for c in SUBSCRIPT_BASES),
    }

    # Capitals carry their marks a little lower, topped near the cap height
    # (taken from the font's own Ἠ).
    cap_top = src.outline("Ἠ").bounds()[3]

    mark_anchor = {}   # mark glyph -> (anchor name, x)
    to_cap = {}        # mark glyph -> spacing glyph used before capitals

    def add_mark(kind, code, shape, anchor, width_class):
        name = f"{kind}.{width_class}"
        glyphs[name] = shape.shifted(-back[width_class])
        advances[name] = 0
        cmap[ord(code)] = name
        marks.append(name)
        mark_anchor[name] = (anchor, -back[width_class])
        return name

    for kind, narrow, wide, composed in MARKS:
        letter = base_letter(composed)
        local = src.part(composed, is_above).shifted(-top[letter])
        xmin, _, xmax, ymax = local.bounds()
        cap = f"{kind}.cap"
        glyphs[cap] = local.shifted(CAP_MARK_LSB - xmin, cap_top - ymax)
        advances[cap] = round(xmax - xmin + CAP_MARK_LSB + CAP_MARK_RSB)
        to_cap[add_mark(kind, narrow, local, "top", "narrow")] = cap
        if wide:
            to_cap[add_mark(kind, wide, local, "top", "wide")] = cap

    kind, code, composed = SUBSCRIPT
    letter = base_letter(composed)
    local = src.part(composed, is_below).shifted(-bottom[letter])
    add_mark(kind, code, local, "bottom", "subscript")

    glyph_order = [".notdef"] + sorted(n for n in glyphs if n != ".notdef")

    fb = FontBuilder(src.font["head"].unitsPerEm, isTTF=True)
    fb.setupGlyphOrder(glyph_order)
    fb.setupCharacterMap(cmap)
    tt_glyphs = {name: to_truetype(glyphs[name]) for name in glyph_order}
    fb.setupGlyf(tt_glyphs)
    metrics = {}
    for name in glyph_order:
        glyph = tt_glyphs[name]
        glyph.recalcBounds(fb.font["glyf"])
        metrics[name] = (round(advances[name]), getattr(glyph, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)

    s_hhea, s_os2 = src.font["hhea"], src.font["OS/2"]
    fb.setupHorizontalHeader(ascent=s_hhea.ascent, descent=s_hhea.descent,
                             lineGap=s_hhea.lineGap)
    fb.setupNameTable(name_strings(src), mac=False)
    fb.setupOS2(
        sTypoAscender=s_os2.sTypoAscender, sTypoDescender=s_os2.sTypoDescender,
        sTypoLineGap=s_os2.sTypoLineGap, usWinAscent=s_os2.usWinAscent,
        usWinDescent=s_os2.usWinDescent, sxHeight=s_os2.sxHeight,
        sCapHeight=s_os2.sCapHeight, usWeightClass=400, fsType=0,
        achVendID="MNEM", panose=s_os2.panose,
        # Latin 1 (the ASCII codes) and Greek.
        ulCodePageRange1=(1 << 0) | (1 << 3),
    )
    fb.setupPost(keepGlyphNames=True, underlinePosition=src.font["post"].underlinePosition,
                 underlineThickness=src.font["post"].underlineThickness)

    fea = features(marks, mark_anchor, to_cap, top, bottom, letter_glyph, glyph_order)
    addOpenTypeFeaturesFromString(fb.font, fea)
    fb.font["OS/2"].recalcAvgCharWidth(fb.font)
    # Same input, same bytes: keep the source's dates instead of today's.
    fb.font["head"].created = src.font["head"].created
    fb.font["head"].modified = src.font["head"].modified
    fb.font.recalcTimestamp = False
    fb.save(output_path)


def name_strings(src):
    source_names = src.font["name"]
    return {
        "copyright": "Copyright (c) 2001-2006, Greek Font Society "
                     "(http://www.greekfontsociety.org). "
                     + (source_names.getDebugName(0) or "")
                     + " Modified into the SPIonic stand-in for Mnemora.",
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{FAMILY} {VERSION} Mnemora stand-in",
        "fullName": FAMILY,
        "psName": FAMILY,
        "version": f"Version {VERSION}",
        "description": "Draws the ASCII SPIonic encoding as polytonic Greek. "
                       "Outlines from GFS Didot by the Greek Font Society.",
        # The OFL asks that every copy carry the licence; take it verbatim.
        "licenseDescription": source_names.getDebugName(13)
                              or "SIL Open Font License, Version 1.1",
        "licenseInfoURL": source_names.getDebugName(14) or "http://scripts.sil.org/OFL",
    }


def features(marks, mark_anchor, to_cap, top, bottom, letter_glyph, glyph_order):
    """OpenType layout in feature-file syntax."""
    others = [n for n in glyph_order if n not in marks]
    capitals = sorted({letter_glyph[g] for g in UPPER.values()})
    lines = [
        "languagesystem DFLT dflt;",
        "languagesystem latn dflt;",
        "languagesystem grek dflt;",
        "",
        "table GDEF {",
        f"  GlyphClassDef [{' '.join(others)}], , [{' '.join(marks)}], ;",
        "} GDEF;",
        "",
        "lookup MarkBeforeCapital {",
    ]
    lines += [f"  sub {m} by {c};" for m, c in to_cap.items()]
    lines += [
        "} MarkBeforeCapital;",
        "",
        "feature calt {",
        f"  sub [{' '.join(to_cap)}]' lookup MarkBeforeCapital [{' '.join(capitals)}];",
        "} calt;",
        "",
        # Α leaves room top left; tuck the mark in as the font's own Ἀ does.
        "feature kern {",
        f"  pos [{' '.join(sorted(set(to_cap.values())))}] {letter_glyph['Α']} {CAP_ALPHA_KERN};",
        "} kern;",
        "",
    ]
    for name in marks:
        anchor, x = mark_anchor[name]
        lines.append(f"markClass {name} <anchor {round(x)} 0> @{anchor.upper()};")
    lines += ["", "feature mark {"]
    for letter, x in sorted(top.items()):
        lines.append(f"  pos base {letter_glyph[letter]} <anchor {round(x)} 0> mark @TOP"
                     + (f" <anchor {round(bottom[letter])} 0> mark @BOTTOM;"
                        if letter in bottom else ";"))
    lines += ["} mark;", ""]
    return "\n".join(lines)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", help="path of the .ttf to write")
    parser.add_argument("--source", default=DEFAULT_SOURCE,
                        help=f"Greek font to take outlines from (default {DEFAULT_SOURCE})")
    args = parser.parse_args(argv)
    build(args.source, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
