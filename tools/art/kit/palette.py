"""The theme's colours, and ways to vary them."""

NIGHT = "#0b1220"
SURFACE = "#152033"
RAISED = "#1f2e47"
LINE = "#33476a"
TEXT = "#f2f5fa"
MUTED = "#9aa9c2"
GOLD = "#e8b84a"
GREEN = "#1fa97a"
RED = "#e5484d"
BLUE = "#3e8bff"
WHITE = "#ffffff"
BLACK = "#000000"

GOLD_LIGHT = "#fff3c0"
GOLD_DARK = "#a86f1c"
GOLD_EDGE = "#4a2c08"
POLISHED_GOLD = (GOLD_LIGHT, "#f7d372", GOLD, GOLD_DARK)


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.25):
    return mix(colour, WHITE, share)


def darker(colour, share=0.25):
    return mix(colour, BLACK, share)
