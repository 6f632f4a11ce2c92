"""Text as outlines, so that a picture looks the same whatever fonts a machine has."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .svg import path, stroke

SANS = "noto/NotoSans-Bold.ttf"
SANS_ITALIC = "noto/NotoSans-BoldItalic.ttf"
SERIF = "noto/NotoSerif-Bold.ttf"
HANGUL = "nanum/NanumSquareB.ttf"
HANGUL_ROUND = "nanum/NanumSquareRoundB.ttf"
HANGUL_SERIF = "nanum/NanumMyeongjoBold.ttf"

_ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


@cache
def _load(font):
    return TTFont(f"/usr/share/fonts/truetype/{font}")


def _glyphs(words, font):
    face = _load(font)
    glyphs, names = face.getGlyphSet(), face.getBestCmap()
    return [glyphs[names[ord(letter)]] for letter in words]


def text_width(words, size, font=SANS, spacing=0):
    units = sum(glyph.width for glyph in _glyphs(words, font))
    return units * size / _load(font)["head"].unitsPerEm + spacing * (len(words) - 1)


def text_outline(words, x, y, size, font=SANS, anchor="middle", spacing=0, max_width=None):
    """Path data of a line of text on the baseline y, narrowed when it is wider than `max_width`."""
    scale = size / _load(font)["head"].unitsPerEm
    width = text_width(words, size, font, spacing)
    squeeze = min(1, max_width / width) if max_width else 1
    x -= width * squeeze * _ANCHORS[anchor]
    pen = SVGPathPen(_load(font).getGlyphSet(), ntos=lambda value: f"{round(value, 1):g}")
    for glyph in _glyphs(words, font):
        glyph.draw(TransformPen(pen, (scale * squeeze, 0, 0, -scale, x, y)))
        x += (glyph.width * scale + spacing) * squeeze
    return pen.getCommands()


def text(words, x, y, size, fill, edge=None, edge_width=0, weight=0, **layout):
    """A line of text, thickened by `weight` and edged in `edge`; `layout` is that of text_outline."""
    d = text_outline(words, x, y, size, **layout)
    border = stroke(d, edge, weight + 2 * edge_width, edge) if edge else ""
    return border + (stroke(d, fill, weight, fill) if weight else path(d, fill))
