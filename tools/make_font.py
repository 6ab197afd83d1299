#!/usr/bin/python3
"""Builds Cursors/fontvarlek.ttf, face "dorvan varlek math", from tools/symbols.tsv.

Run through tools/make_assets.py (which also redraws the pictures), or alone:
    /usr/bin/python3 tools/make_font.py [output.ttf]

Needs Debian's python3-fontforge and the fonts of fonts-dejavu-core and fonts-noto-core.
Every glyph sits at U+F000 + code, as symbol fonts keep them; the program moves
characters below 256 there before drawing in this face.
"""

import os
import sys

import fontforge
import psMat

import symbol_table

EM = 2048
ASCENT = 1901
DESCENT = 483
PUA = 0xF000
FACE = "dorvan varlek math"

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto"]
SYM_FONTS = ["DejaVuSans-Bold.ttf", "DejaVuSans.ttf", "NotoSansMath-Regular.ttf"]
ARABIC_FONTS = ["NotoNaskhArabic-Bold.ttf"]
# Naskh letters look small beside the sans symbols at the same em.
ARABIC_BOOST = 1.2
BRACE_PEN = 230


def find_font(name):
    for d in FONT_DIRS:
        p = os.path.join(d, name)
        if os.path.exists(p):
            return p
    sys.exit("make_font: missing font file %s (install fonts-dejavu-core, fonts-noto-core)" % name)


class Source:
    def __init__(self, file_name, boost=1.0):
        self.font = fontforge.open(find_font(file_name))
        self.scale = EM / self.font.em * boost

    def outline(self, cp):
        """The glyph of cp as (cubic layer at our em, advance), or None."""
        if cp not in self.font:
            return None
        g = self.font[cp]
        if g.references:
            g.unlinkRef()
        layer = g.foreground.dup()
        layer.is_quadratic = False
        layer.transform(psMat.scale(self.scale))
        return layer, round(g.width * self.scale)


def first_outline(sources, cp):
    for s in sources:
        got = s.outline(cp)
        if got is not None:
            return got
    sys.exit("make_font: no font has U+%04X" % cp)


def side_by_side(parts):
    layer = fontforge.layer()
    layer.is_quadratic = False
    x = 0
    for part, advance in parts:
        moved = part.dup()
        moved.transform(psMat.translate(x, 0))
        for c in moved:
            layer += c
        x += advance
    return layer, x


def brace_half(upper):
    """Half of a brace as tall as two lines, drawn with a round pen, so that the
    upper half on one line and the lower half on the next make one brace."""
    pts = [(640, 1810), (480, 1810), (380, 1710), (380, 1530),
           (380, 100), (380, -300), (260, -470), (140, -483)]
    if not upper:  # mirror about the boundary between the two lines
        pts = [(x, ASCENT - DESCENT - y) for x, y in pts]
    c = fontforge.contour()
    c.moveTo(*pts[0])
    c.cubicTo(pts[1], pts[2], pts[3])
    c.lineTo(*pts[4])
    c.cubicTo(pts[5], pts[6], pts[7])
    c.closed = False
    layer = fontforge.layer()
    layer += c
    return layer, 760


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "Cursors", "fontvarlek.ttf")
    os.environ.setdefault("SOURCE_DATE_EPOCH", "1700000000")
    rows = symbol_table.load()
    sym = [Source(n) for n in SYM_FONTS]
    arabic = [Source(n, ARABIC_BOOST) for n in ARABIC_FONTS]

    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.em = EM
    font.ascent = ASCENT
    font.descent = DESCENT
    font.familyname = FACE
    font.fontname = "dorvanvarlekmath"
    font.fullname = FACE
    font.weight = "Regular"
    font.version = "1.0"
    font.copyright = ("Glyphs drawn from DejaVu Sans (Bitstream Vera licence, DejaVu changes in the "
                      "public domain), Noto Sans Math and Noto Naskh Arabic (SIL Open Font Licence 1.1).")
    font.appendSFNTName("English (US)", "Family", FACE)
    font.appendSFNTName("English (US)", "SubFamily", "Regular")
    font.appendSFNTName("English (US)", "License", "SIL Open Font License 1.1")
    for attr, v in (("hhea_ascent", ASCENT), ("hhea_descent", -DESCENT), ("hhea_linegap", 0),
                    ("os2_typoascent", ASCENT), ("os2_typodescent", -DESCENT), ("os2_typolinegap", 0),
                    ("os2_winascent", ASCENT), ("os2_windescent", DESCENT)):
        if hasattr(font, attr + "_add"):
            setattr(font, attr + "_add", False)  # absolute values, not offsets
        setattr(font, attr, v)

    font.createChar(-1, ".notdef").width = 1000
    font.createChar(0x20, "space").width = 600

    made = {}
    for row in rows:
        src = row.source
        if src == "sym":
            layer, width = side_by_side([first_outline(sym, ord(ch)) for ch in row.text])
        elif src == "ar":
            layer, width = side_by_side([first_outline(arabic + sym, ord(ch)) for ch in row.text])
        elif src.startswith("ar:"):
            cps = [int(h, 16) for h in src[3:].split()]
            layer, width = side_by_side([first_outline(arabic + sym, cp) for cp in cps])
        elif src in ("brace-upper", "brace-lower"):
            layer, width = brace_half(src == "brace-upper")
        else:
            sys.exit("make_font: unknown source %r for code %d" % (src, row.code))
        made[row.code] = (layer, width, src.startswith("brace"))

    # The palette's digit keys write "P" to "Y" (80 + the digit), which this face draws as the digits.
    for digit in range(10):
        if 80 + digit not in made:
            layer, width = first_outline(sym, ord("0") + digit)
            made[80 + digit] = (layer, width, False)

    # Codes no key writes keep their own letter, so plain text typed in this face stays readable.
    for code in range(33, 127):
        if code not in made:
            layer, width = first_outline(sym, code)
            made[code] = (layer, width, False)

    for code, (layer, width, stroked) in sorted(made.items()):
        g = font.createChar(PUA + code, "uni%04X" % (PUA + code))
        g.foreground = layer
        if stroked:
            g.stroke("circular", BRACE_PEN, "round", "round")
        g.removeOverlap()
        g.correctDirection()
        g.width = width
        g.round()

    font.generate(out, flags=("opentype", "no-FFTM-table", "omit-instructions"))
    print("make_font: wrote %s with %d glyphs" % (out, len(made)))


if __name__ == "__main__":
    main()
