"""The banners of the game's events, their wordless backdrops and the result medals."""

import random

from kit import lettering, palette, svg
from kit.palette import darker, lighter
from kit.svg import Picture

from . import cards, effects, figures, marks
from .brush import (BLUE, BROWN, DEEP_RED, GREEN, INK, ORANGE, PINK, RED, VIOLET, WHITE, YELLOW, caption, dot, leaf,
                    line, outline, put, shape)

_TEAL = "#0f9bb5"
_SLATE = "#56668a"


def _swash(picture, colour):
    """One broad stroke of a wet brush, dry and frayed at both ends."""
    chance = random.Random(7)
    rows = range(-112, 113, 8)

    def reach(y):
        return 345 - y * y / 190 - chance.uniform(0, 62 if y % 16 else 14)

    edge = [(reach(y), y) for y in rows] + [(-reach(y), y) for y in reversed(rows)]
    drops = [dot(chance.uniform(-300, 300), side * chance.uniform(122, 146), chance.uniform(2, 7), colour)
             for side in (-1, 1) * 7]
    paint = picture.linear(lighter(colour, 0.12), colour, darker(colour, 0.4))
    return put([shape(outline(edge), paint, darker(colour, 0.55), 3), drops,
                line("M-250-94H190M-170 95H255", lighter(colour, 0.45), 3)], turn=-4)


def _blast(picture, colour):
    """A comic-strip explosion."""
    heart = picture.radial(lighter(colour, 0.3), colour, darker(colour, 0.3))
    return svg.place(0, 0, shape(effects.burst(20, 176, 126, 3), YELLOW, INK, 2.5),
                     shape(effects.burst(20, 158, 112, 3), heart), scale=(2, 1))


def _broom():
    return put([line("M0-44V4", INK, 8), line("M0-44V4", ORANGE, 5), shape("M-7 0H7L24 40Q0 47-24 40Z", YELLOW, INK, 2),
                line("M-3 12L-11 40M3 12L11 40M0 12V42", BROWN, 1.2), line("M-8 6H8", RED, 4)], turn=28)


def _lips():
    return put([shape("M-36 0Q-14-28 0-15Q14-28 36 0Q20 25 0 25T-36 0Z", RED, INK, 2), line("M-33 0Q0 9 33 0", INK, 2),
                line("M-8 15H8", PINK, 3)], turn=-14)


def _hand():
    fingers = "M-15 6V-20M-5 0V-29M5 0V-30M15 4V-22M-14 18L-28 2"
    return [line(fingers, INK, 13), dot(0, 12, 21.5, INK), line(fingers, WHITE, 9), dot(0, 12, 19.5, WHITE)]


def _chevrons():
    return [put(shape("M-16-28H2L22 0 2 28H-16L4 0Z", YELLOW, INK, 2), x) for x in (-15, 13)]


def _fan(*numbers):
    faces = cards.faces()
    middle = (len(numbers) - 1) / 2
    return [put(put(faces[number], -50, -210), 0, 50, turn=(index - middle) * 17, scale=0.4)
            for index, number in enumerate(numbers)]


def _backdrop(ground, colour):
    picture = Picture(720, 360, centred=True)
    return picture.add(ground(picture, colour), effects.twinkle(262, -112, 34), effects.twinkle(-280, 116, 24))


def _lettered(ground, colour, words, emblem):
    picture = _backdrop(ground, colour)
    size = min(172, 400 / len(words))
    width = lettering.text_width(words, size, lettering.HANGUL)
    x = 88 if emblem else 0
    face = picture.linear(WHITE, palette.GOLD_LIGHT, YELLOW)
    style = {"edge": INK, "edge_width": 9, "weight": size * 0.03}
    return picture.add(put(emblem, x - width / 2 - 92, 0, scale=2.2),
                       put([caption(words, x + 3, 9, size, INK, **style), caption(words, x, 0, size, face, **style)], turn=-4))


def _medal(words, colour, rim, radiant):
    picture = Picture(320, centred=True)
    laurel = [leaf(*svg.polar(112, angle), 36, angle - 180 - spread, 7, rim[1])
              for angle in range(64, 180, 16) for spread in (-34, 12)]
    return picture.add(
        effects.rays(picture, 160, YELLOW) if radiant else "",
        svg.mirrored(laurel),
        svg.circle(0, 0, 98, picture.radial(lighter(colour, 0.15), darker(colour, 0.4)), stroke=picture.linear(*rim),
                   stroke_width=12),
        svg.ring(0, 0, 84, rim[1], 1.5),
        caption(words, 0, 0, 76 if len(words) < 3 else 56, picture.linear(WHITE, rim[0], rim[1]), edge=INK, edge_width=4),
    )


def make():
    backdrops = {
        "sweep": (_swash, _TEAL), "bomb": (_blast, RED), "ttadak": (_blast, VIOLET), "ppeok": (_blast, BROWN),
        "go": (_swash, RED), "stop": (_swash, BLUE), "set": (_swash, "#f3e3bd"),
    }
    for name, (ground, colour) in backdrops.items():
        _backdrop(ground, colour).save(f"matgo/splash_{name}")

    banners = {
        "sweep": (_swash, _TEAL, "싹쓸", _broom()),
        "jjok": (_swash, "#e8559a", "쪽", _lips()),
        "ttadak": (_blast, VIOLET, "따닥", []),
        "ppeok": (_blast, BROWN, "뻑", marks.dropping()),
        "first_ppeok": (_blast, BROWN, "첫뻑", marks.dropping()),
        "three_ppeok": (_blast, BROWN, "삼뻑", marks.dropping()),
        "bomb": (_blast, RED, "폭탄", figures.bomb(0, 6, 28)),
        "shake": (_swash, BLUE, "흔들기", marks.bell()),
        "go": (_swash, RED, "고", _chevrons()),
        "stop": (_swash, BLUE, "스톱", _hand()),
        "godori": (_swash, GREEN, "고도리", _fan(*cards.GODORI)),
        "hongdan": (_swash, DEEP_RED, "홍단", _fan(*cards.RED_RIBBONS)),
        "cheongdan": (_swash, BLUE, "청단", _fan(*cards.BLUE_RIBBONS)),
        "chodan": (_swash, ORANGE, "초단", _fan(*cards.GRASS_RIBBONS)),
        "chongtong": (_blast, VIOLET, "총통", [put(shape(svg.star(5, 36, 17), YELLOW, INK, 2.5), turn=-10)]),
        "nagari": (_swash, _SLATE, "나가리", []),
    }
    for name, design in banners.items():
        _lettered(*design).save(f"matgo/banner_{name}")

    silver = (WHITE, "#b9c4d8", "#66738c")
    _medal("승리", RED, palette.POLISHED_GOLD, True).save("matgo/result_win")
    _medal("패배", _SLATE, silver, False).save("matgo/result_lose")
    _medal("무승부", GREEN, silver, False).save("matgo/result_draw")
