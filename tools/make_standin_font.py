#!/usr/bin/python3
"""Writes a copy of a free serif font renamed to the family "SPIonic"."""
import sys
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"

font = TTFont(SOURCE)
for record in font["name"].names:
    if record.nameID in (1, 4, 16):
        record.string = "SPIonic"
    elif record.nameID == 6:
        record.string = "SPIonic-Regular"
    elif record.nameID in (2, 17):
        record.string = "Regular"
font.save(sys.argv[1])
