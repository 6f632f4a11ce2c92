"""The seat's marks, the hints on hand cards, the stamps and the table's icons."""

from kit import lettering, palette, svg
from kit.palette import darker, lighter
from kit.svg import Picture

from . import figures
from .brush import (BLUE, DEEP_RED, GREEN, INK, ORANGE, PAPER, RED, VIOLET, WHITE, YELLOW, caption, dot,
                    line, oval, put, shape)


def bell():
    """A hand bell in mid-shake, about 70 across."""
    return [
        line("M-30-16Q-36-6-34 4M30-16Q36-6 34 4", WHITE, 3),
        put([dot(0, 23, 6, ORANGE, INK, 2), svg.ring(0, -25, 4.5, YELLOW, 3),
             shape("M-24 19Q-16 10-16-4C-16-27 16-27 16-4Q16 10 24 19Z", YELLOW, INK, 2.2),
             line("M-9 2Q-10-12-3-15", WHITE, 2.5)], turn=12),
    ]


def dropping():
    """The heap that stands for a ppeok, about 64 across."""
    brown = "#b56a2b"
    return [
        svg.rect(-31, 8, 62, 21, brown, 10.5, stroke=INK, stroke_width=2),
        svg.rect(-23, -8, 46, 20, brown, 10, stroke=INK, stroke_width=2),
        shape("M-14-6C-20-20-2-18 2-31C12-26 19-14 13-6Z", brown, INK, 2),
        [[oval(x, 3, 5.5, 6.5, WHITE, INK), dot(x, 4, 2.8, INK)] for x in (-9, 9)], line("M-7 21Q0 15 7 21", INK, 2),
    ]


def _badge(colour, *parts):
    picture = Picture(96, centred=True)
    return picture.add(svg.circle(0, 0, 45, picture.linear(lighter(colour, 0.15), darker(colour, 0.35)),
                                  stroke=picture.linear(*palette.POLISHED_GOLD), stroke_width=4), parts)


def _count(number):
    return [dot(27, 26, 19, RED, WHITE, 2.5), lettering.text(str(number), 27, 37, 30, WHITE)]


def _word(words, size, fill=WHITE):
    return caption(words, 0, 0, size, fill, edge=INK, edge_width=2.5, max_width=74)


def _penalty(words, colour):
    picture = Picture(96, centred=True)
    return picture.add(put([
        svg.rect(-42, -32, 84, 64, picture.linear(colour, darker(colour, 0.3)), 12, stroke=WHITE, stroke_width=3.5),
        caption(words, 0, 0, 39, WHITE, max_width=72)], turn=-8))


def _seat_marks():
    ppeoks = [_badge("#f0c98a", put(dropping(), -2, -3), _count(count)) for count in (1, 2)]
    shakes = [_badge(BLUE, put(bell(), -2, -3), _count(count)) for count in (1, 2, 3)]
    goes = [_badge(RED if count >= 3 else ORANGE, _word(f"{count}고", 46)) for count in range(1, 7)]
    return ppeoks + shakes + goes


def _hints():
    """An arrow for a card that matches the floor, a star for one whose take is certain."""
    hints = (("M0 26L-24-2H-11V-24H11V-2H24Z", "#37b6ff"), (svg.star(5, 27, 14), YELLOW))
    return [Picture(64, centred=True).add(shape(d, WHITE, WHITE, 8), shape(d, colour, INK, 3)) for d, colour in hints]


def _stamp(words, colour):
    return Picture(240, centred=True).add(put([
        svg.circle(0, 0, 110, PAPER, fill_opacity=0.94, stroke=colour, stroke_width=10), svg.ring(0, 0, 97, colour, 3),
        caption("미션", 0, -54, 38, colour), caption(words, 0, 10, 82, colour),
        [put(shape(svg.star(5, 11, 5), colour), x, y) for x, y in ((-28, 68), (0, 74), (28, 68))]], turn=-12))


def _icons():
    door = line("M2-22H-22V22H2M-6 0H26M14-12L26 0 14 12", WHITE, 7)
    lens = [svg.ring(-6, -6, 19, WHITE, 7), line("M9 9L25 25", WHITE, 10), line("M-14-6H2M-6-14V2", YELLOW, 4.5)]
    swap = line("M-20 24H20M-13 17L-20 24-13 31M13 17L20 24 13 31", WHITE, 4)
    robot = [line("M0-18V-28", WHITE, 4), dot(0, -29, 5, YELLOW), svg.rect(-27, -17, 54, 42, WHITE, 11),
             dot(-11, 0, 5.5, BLUE), dot(11, 0, 5.5, BLUE), line("M-9 14H9", INK, 3.5)]
    tick = line("M-21 2L-7 17 22-16", WHITE, 12)
    return {
        "mark_first": _badge(DEEP_RED, _word("선", 54, YELLOW)),
        "mark_exit": _badge(RED, door),
        "mark_pibak": _penalty("피박", RED),
        "mark_gwangbak": _penalty("광박", darker(ORANGE, 0.1)),
        "mark_meongbak": _penalty("멍박", VIOLET),
        "mark_gobak": _penalty("고박", BLUE),
        "eaten_0": _badge(palette.BLUE, tick),
        "eaten_1": _badge(RED, line("M-17-17L17 17M17-17L-17 17", WHITE, 12)),
        "icon_zoom": _badge(palette.LINE, lens),
        "icon_gukjin": _badge(GREEN, put(figures.sake_cup(), 0, -13, scale=0.9), swap),
        "icon_cpu": _badge(BLUE, robot),
        "icon_shake": _badge(BLUE, bell()),
        "icon_bomb": _badge(ORANGE, figures.bomb(-3, 7, 23)),
        "mission_success": _stamp("성공", RED),
        "mission_fail": _stamp("실패", "#4a5a78"),
    }


def make():
    for folder, pictures in (("matgo_mark", _seat_marks()), ("matgo_card_mark", _hints())):
        for index, picture in enumerate(pictures):
            picture.save(f"{folder}/{index:02}")
    for name, picture in _icons().items():
        picture.save(f"matgo/{name}")
