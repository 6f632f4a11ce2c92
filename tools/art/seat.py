"""What a hold'em seat shows beside the player: the turn timer's ring, the action balloons and the signs of a result."""

from kit.palette import BLUE, GOLD, RED, darker, lighter
from kit.svg import Picture, rect, stroke

GREEN, SLATE, ORANGE, VIOLET = "#1fa97a", "#59657d", "#e07c1a", "#7a5ce8"

# In the order of the protocol's actions: check, five kinds of raise, call, fold, the two blinds, all in.
BALLOONS = (BLUE, *[ORANGE] * 5, GREEN, SLATE, ORANGE, VIOLET, RED)


def make_rings():
    """The right half of a ring; the timer turns it out of sight."""
    for name, colour in (("calm", "#4be3a4"), ("late", "#ff5a5f")):
        arc = "M0 -58A58 58 0 0 1 0 58"
        picture = Picture(136, centred=True)
        picture.add(stroke(arc, colour, 18, stroke_opacity=0.25, stroke_linecap="butt"))
        picture.add(stroke(arc, colour, 10, stroke_linecap="butt")).save(f"seat/ring_{name}")


def make_balloons():
    for index, colour in enumerate(BALLOONS):
        picture = Picture(196, 40)
        face = picture.linear(lighter(colour, 0.08), darker(colour, 0.25))
        picture.add(rect(1, 1, 194, 38, face, 19, stroke=lighter(colour, 0.4), stroke_width=2))
        picture.save(f"balloon/{index:02}")


def make_signs():
    for name, colour, lines in (("plus", GOLD, "M-14 0H14M0 -14V14"), ("minus", RED, "M-14 0H14")):
        picture = Picture(48, centred=True)
        picture.add(stroke(lines, darker(colour, 0.7), 16), stroke(lines, lighter(colour, 0.15), 9))
        picture.save(f"seat/{name}")


def make():
    make_rings()
    make_balloons()
    make_signs()
