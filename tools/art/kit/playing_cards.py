"""The faces of the four decks, 250 by 350. A card's number is its rank (ace 0) + 13 x its suit."""

from .lettering import SANS, SERIF, text
from .motifs import DIAMOND, SUITS, crown, laurel, motif
from .palette import GOLD, GOLD_DARK, GOLD_LIGHT, POLISHED_GOLD, WHITE, darker, lighter
from .portrait import FAIR, WARM, Person
from .svg import circle, mirrored, path, place, rect, stroke

WIDTH, HEIGHT, CORNER = 250, 350, 18
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
ACE, JACK, QUEEN, KING = 0, 10, 11, 12
CLUBS, HEARTS, DIAMONDS, SPADES = range(4)

_TWO_COLOURS = ("#171b26", "#d81e34", "#d81e34", "#171b26")
_ROBES = ("#1c7a5a", "#c8233a", "#d9622b", "#27479c")
_HAIR = ("#5c3a24", "#e0aa48", "#a8482a", "#2c2733")

# (x, baseline, size, weight, width) of the ranks that are wider than the rest or hang below the line.
_RANK_FITS = {"10": (68, 112, 128, 3, 116), "J": (60, 95, 104, 7, 84), "Q": (57, 103, 116, 4, 88)}

# Pips of the two to the ten as (column, row), each from -1 to 1.
_FOUR = [(x, y) for x in (-1, 1) for y in (-1, 1)]
_SIX = _FOUR + [(-1, 0), (1, 0)]
_EIGHT = _FOUR + [(x, y / 3) for x, y in _FOUR]
_PIPS = {
    1: [(0, -1), (0, 1)],
    2: [(0, -1), (0, 0), (0, 1)],
    3: _FOUR,
    4: _FOUR + [(0, 0)],
    5: _SIX,
    6: _SIX + [(0, -0.5)],
    7: _SIX + [(0, -0.5), (0, 0.5)],
    8: _EIGHT + [(0, 0)],
    9: _EIGHT + [(0, -2 / 3), (0, 2 / 3)],
}


def blank(paint, edge):
    return rect(1, 1, WIDTH - 2, HEIGHT - 2, paint, CORNER, stroke=edge, stroke_width=2)


def frame(inset, colour, width, fill="none", **attributes):
    size = (WIDTH - 2 * inset, HEIGHT - 2 * inset)
    return rect(
        inset, inset, *size, fill, max(6, CORNER - inset + 2), stroke=colour, stroke_width=width, **attributes
    )


def _headwear(picture, rank, robe):
    if rank == KING:
        return [path("M-38-50C-40-96 40-96 38-50Z", robe), place(0, -66, crown(picture), scale=(1.12, 0.95))]
    if rank == QUEEN:
        return [place(0, -70, crown(picture), scale=0.72), mirrored(motif(DIAMOND, 45, 28, 18, GOLD))]
    return [
        path("M18-58C20-96 50-106 72-100C66-78 50-60 18-58Z", GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=2),
        stroke("M22-60Q42-86 64-95", GOLD_DARK, 1.6),
        path("M-46-36C-82-62-30-86 12-78C50-74 66-54 46-36Z", robe, stroke=darker(robe, 0.4), stroke_width=2),
        path("M-47-44Q0-56 47-44V-31Q0-43-47-31Z", picture.linear(*POLISHED_GOLD)),
        circle(26, -42, 7, WHITE, stroke=GOLD_DARK, stroke_width=2),
    ]


def _collar(rank):
    trim = {"stroke": "#a9a79f", "stroke_width": 1.5}
    if rank == KING:
        spots = [motif(DIAMOND, x, y, 10, "#22222a") for x, y in ((42, 76), (28, 92), (58, 84))]
        return mirrored(path("M18 56Q56 58 74 80Q52 104 12 106Z", WHITE, **trim), spots)
    if rank == QUEEN:
        return mirrored([circle(x, y, 3.4, WHITE, **trim) for x, y in ((0, 77), (7, 75), (13, 70))])
    return mirrored(path("M0 76L18 54L42 68L22 90Z", WHITE, **trim))


def court_figure(picture, rank, suit):
    """A jack, queen or king from y = -105 to a flat base at y = 130, 172 wide."""
    robe, hair = _ROBES[suit], _HAIR[suit]
    person = {
        JACK: Person(False, WARM, "bob", hair),
        QUEEN: Person(True, FAIR, "long", hair),
        KING: Person(
            False, WARM, "cropped", "#c3c7d1" if suit in (CLUBS, SPADES) else darker(hair, 0.15), True, True
        ),
    }[rank]
    return [
        person.back_hair(),
        person.neck(),
        path(
            "M-18 62C-50 70-86 70-86 122Q-86 130-78 130H78Q86 130 86 122C86 70 50 70 18 62L0 90Z",
            picture.linear(lighter(robe, 0.12), darker(robe)),
        ),
        mirrored(
            stroke("M24 66Q22 90 0 92M52 76Q40 100 42 127", GOLD, 5), motif(SUITS[suit], 65, 112, 18, GOLD)
        ),
        _collar(rank),
        motif(SUITS[suit], 0, 112, 27, GOLD_LIGHT),
        person.head(picture),
        _headwear(picture, rank, robe),
    ]


def _index(rank, suit, ink, font=SANS):
    """The rank over its suit, within the left third that shows when cards overlap."""
    x, baseline, size, weight, width = _RANK_FITS.get(RANKS[rank], (57, 112, 128, 3, 84))
    return [
        text(RANKS[rank], x, baseline, size, ink, weight=weight, font=font, spacing=-3, max_width=width),
        motif(SUITS[suit], 54, 174, 72, ink),
    ]


def _picture_or_pip(picture, rank, suit, ink):
    if rank >= JACK:
        return place(160, 218, court_figure(picture, rank, suit), scale=0.92)
    return motif(SUITS[suit], 162, 262, 136, ink)


def plain(picture, rank, suit):
    """White, with one very large pip."""
    ink = _TWO_COLOURS[suit]
    return [
        blank(picture.linear(WHITE, WHITE, "#e9ecf2", end=(0.5, 1)), "#b4bccb"),
        _picture_or_pip(picture, rank, suit, picture.linear(lighter(ink, 0.16), ink)),
        _index(rank, suit, ink),
    ]


def four_colour(picture, rank, suit):
    """White marks on a ground of the suit's own colour."""
    ground = ("#14934f", "#d92638", "#1f6fe0", "#363c4c")[suit]
    return [
        blank(WHITE, "#b4bccb"),
        frame(6, None, None, picture.linear(lighter(ground, 0.08), darker(ground, 0.25), end=(0.6, 1))),
        circle(167, 206, 71, WHITE, fill_opacity=0.3) if rank >= JACK else "",
        _picture_or_pip(picture, rank, suit, picture.linear(WHITE, lighter(ground, 0.65))),
        _index(rank, suit, WHITE),
    ]


def traditional(picture, rank, suit):
    """Ivory, with counted pips in a gilt panel."""
    ink = ("#1d1a1c", "#b8182c", "#b8182c", "#1d1a1c")[suit]
    if rank >= JACK:
        subject = place(0, 8, court_figure(picture, rank, suit), scale=0.78)
    elif rank == ACE:
        subject = [place(0, 8, laurel(GOLD_DARK), scale=1.08), motif(SUITS[suit], 0, -4, 80, ink)]
    else:
        size = 54 if rank < 6 else 43
        subject = [motif(SUITS[suit], 39 * x, 80 * y, size, ink, 180 if y > 0 else 0) for x, y in _PIPS[rank]]
    return [
        blank(picture.linear("#fffaea", "#f3e6c4"), "#b9a36f"),
        place(167, 227, rect(-71, -110, 142, 220, "#fffdf4", 9, stroke="#c79a3c", stroke_width=3), subject),
        place(1, 0, _index(rank, suit, ink, SERIF), scale=0.92),
        place(50, 282, stroke("M0-52V-20M0 20V52", "#c79a3c", 2), circle(0, 0, 7, "#c79a3c")),
    ]


def midnight(picture, rank, suit):
    """Gold and rose on black."""
    tones = ("#ff8f96", "#ff4a5c") if suit in (HEARTS, DIAMONDS) else (GOLD_LIGHT, GOLD)
    ink = picture.linear(*tones)
    if rank >= JACK:
        subject = [
            circle(162, 205, 84, picture.glow(tones[1], 0.8)),
            _picture_or_pip(picture, rank, suit, ink),
        ]
    else:
        subject = place(162, 260, laurel(GOLD_DARK), motif(SUITS[suit], 0, -6, 74, ink), scale=1.2)
    return [
        blank(picture.linear("#2a2f42", "#0c0e17", end=(0.6, 1)), GOLD_DARK),
        frame(5, GOLD, 3),
        subject,
        place(5, 4, _index(rank, suit, ink, SERIF), scale=0.96),
    ]


DECKS = (plain, four_colour, traditional, midnight)
