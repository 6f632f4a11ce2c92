"""The mat, the plates and outlines that lie on it, and the mission captions."""

from kit import palette, svg
from kit.svg import Picture

from . import cards
from .brush import WHITE, caption, line

_MONTH_NAMES = ("송학", "매조", "벚꽃", "흑싸리", "난초", "모란", "홍싸리", "공산", "국화", "단풍", "오동", "비")
_MISSIONS = [f"{month}월 {name}" for month, name in enumerate(_MONTH_NAMES, 1)] + ["삼광", "초단", "청단", "홍단", "고도리"]


def _mat():
    """A quilted green blanket without a border, so that any crop of it looks whole."""
    picture = Picture(1920, 1080)
    cloth = picture.radial((0, "#23805a"), (0.55, "#176244"), (1, "#0a3326"), radius=0.72)
    # One element a thread: Qt takes seconds to fill a single path made of hundreds of long lines.
    weave = [svg.rect(0, y, 1920, 2) for y in range(0, 1080, 6)]
    quilting = [svg.path(f"M{x} 0l{run} 1080") for x in range(-900, 3000, 240) for run in (-1080, 1080)]
    crests = [svg.place(x, y, cards.blossom_crest(26, "#2a8a62"))
              for row, y in enumerate(range(0, 1081, 120)) for x in range(180 - row % 2 * 120, 1921, 240)]
    return picture.add(
        svg.rect(0, 0, 1920, 1080, cloth),
        svg.group(weave, fill=palette.BLACK, fill_opacity=0.04),
        svg.group(quilting, fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.04),
        svg.group(crests, opacity=0.22),
    )


def _slot():
    return Picture(cards.WIDTH, cards.HEIGHT).add(
        svg.rect(2, 2, 96, 156, palette.BLACK, 7, fill_opacity=0.12, stroke=WHITE, stroke_opacity=0.14, stroke_width=2))


def _glow():
    layers = [svg.rect(20 - reach, 20 - reach, 100 + 2 * reach, 160 + 2 * reach, "#ffdd66", 7 + reach,
                       fill_opacity=0.5 / (1 + reach * reach / 12))
              for reach in range(19, 0, -1)]
    return Picture(140, 200).add(layers)


def _panel():
    picture = Picture(640, 400, centred=True)
    fret = line("M-300-150V-180H-270M-290-160V-170H-280V-160H-300M-280-170V-180", palette.GOLD, 2)
    return picture.add(
        svg.rect(-317, -197, 634, 394, picture.linear(palette.RAISED, palette.NIGHT), 22,
                 stroke=picture.linear(*palette.POLISHED_GOLD), stroke_width=4),
        svg.mirrored(fret, svg.place(0, 0, fret, scale=(1, -1))),
    )


def _mission(words):
    picture = Picture(320, 80)
    return picture.add(caption(f"{words} 모으기", 160, 40, 44, picture.linear(WHITE, palette.GOLD_LIGHT, palette.GOLD),
                               edge=palette.GOLD_EDGE, edge_width=4, max_width=304))


def make():
    for name, picture in (("mat", _mat()), ("slot", _slot()), ("glow", _glow()), ("panel", _panel())):
        picture.save(f"matgo/{name}")
    for row, words in enumerate(_MISSIONS):
        _mission(words).save(f"matgo_mission/{row:02}")
