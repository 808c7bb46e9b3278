#!/usr/bin/env python3
"""Writes the program's Code 39 bar-code face as a TrueType file: make_code39_font.py <output.ttf>.

Each of the 44 Code 39 characters is one glyph of nine bars and spaces (bar first), three of them
wide at three times the narrow width, followed by a narrow gap before the next character. The em
is 2000 units; a character advances 1200 units (16 narrow widths of 75), so at 16 points a narrow
bar is 12 twips. The bars fill the whole line from the descender to the ascender. Embedding is
unrestricted (fsType 0) so documents printed with the face carry it.
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Tessolin Code 39"
UNITS_PER_EM = 2000
NARROW = 75
WIDE = 3 * NARROW
ADVANCE = 16 * NARROW
ASCENT = 1600
DESCENT = 400

# Bars and spaces of each character, bar first: n narrow, w wide.
PATTERNS = {
    "0": "nnnwwnwnn", "1": "wnnwnnnnw", "2": "nnwwnnnnw", "3": "wnwwnnnnn",
    "4": "nnnwwnnnw", "5": "wnnwwnnnn", "6": "nnwwwnnnn", "7": "nnnwnnwnw",
    "8": "wnnwnnwnn", "9": "nnwwnnwnn", "A": "wnnnnwnnw", "B": "nnwnnwnnw",
    "C": "wnwnnwnnn", "D": "nnnnwwnnw", "E": "wnnnwwnnn", "F": "nnwnwwnnn",
    "G": "nnnnnwwnw", "H": "wnnnnwwnn", "I": "nnwnnwwnn", "J": "nnnnwwwnn",
    "K": "wnnnnnnww", "L": "nnwnnnnww", "M": "wnwnnnnwn", "N": "nnnnwnnww",
    "O": "wnnnwnnwn", "P": "nnwnwnnwn", "Q": "nnnnnnwww", "R": "wnnnnnwwn",
    "S": "nnwnnnwwn", "T": "nnnnwnwwn", "U": "wwnnnnnnw", "V": "nwwnnnnnw",
    "W": "wwwnnnnnn", "X": "nwnnwnnnw", "Y": "wwnnwnnnn", "Z": "nwwnwnnnn",
    "-": "nwnnnnwnw", ".": "wwnnnnwnn", " ": "nwwnnnwnn", "$": "nwnwnwnnn",
    "/": "nwnwnnnwn", "+": "nwnnnwnwn", "%": "nnnwnwnwn", "*": "nwnnwnwnn",
}


def glyph_name(ch):
    return "cp%04X" % ord(ch)


def bars_glyph(pattern):
    pen = TTGlyphPen(None)
    x = 0
    for i, element in enumerate(pattern):
        width = WIDE if element == "w" else NARROW
        if i % 2 == 0:
            pen.moveTo((x, -DESCENT))
            pen.lineTo((x, ASCENT))
            pen.lineTo((x + width, ASCENT))
            pen.lineTo((x + width, -DESCENT))
            pen.closePath()
        x += width
    assert x + NARROW == ADVANCE, pattern
    return pen.glyph()


def main(path):
    for pattern in PATTERNS.values():
        assert len(pattern) == 9 and pattern.count("w") == 3, pattern
    order = [".notdef"] + [glyph_name(ch) for ch in PATTERNS]
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    metrics = {".notdef": (ADVANCE, 0)}
    cmap = {}
    for ch, pattern in PATTERNS.items():
        name = glyph_name(ch)
        glyphs[name] = bars_glyph(pattern)
        metrics[name] = (ADVANCE, 0)
        cmap[ord(ch)] = name

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({"familyName": FAMILY, "styleName": "Regular",
                       "uniqueFontIdentifier": FAMILY + " Regular",
                       "fullName": FAMILY, "psName": FAMILY.replace(" ", "") + "-Regular",
                       "version": "Version 1.000"})
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT, fsType=0,
                achVendID="TSLN", usWeightClass=400)
    fb.setupPost()
    # Fixed dates keep the file the same from build to build.
    fb.updateHead(created=0, modified=0)
    fb.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_code39_font.py <output.ttf>")
    main(sys.argv[1])
