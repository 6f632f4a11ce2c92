"""The birds, beasts and things on the bright and animal cards, in card coordinates unless placed."""

from .brush import (BLUE, BROWN, DEEP_RED, GREEN, INK, MOSS, ORANGE, PAPER, PINK, RED, VIOLET,
                    WHITE, YELLOW, dot, leaf, limb, line, outline, oval, put, towards, shape, spokes)


def eye(x, y, radius=2):
    return [dot(x, y, radius, WHITE, INK, 0.6), dot(x, y, radius * 0.55, INK)]


def cloud(x, y, colour=RED, scale=1):
    body = shape("M-26 4Q-32-2-23-4Q-21-11-11-8Q-4-16 6-9Q16-12 19-5Q31-5 28 2Q24 7 12 5Q2 11-8 6Q-18 9-26 4Z", colour)
    return put([body, line("M-17-1Q-9-4-3 0T14-1", PAPER, 1)], x, y, scale=scale)


def crane():
    return [
        line("M56 118L54 150M54 150l-6 3M66 118L70 134L62 146", ORANGE, 2.2),
        [leaf(70, 104, 30, heading, 5, INK, PAPER) for heading in (38, 56, 74)],
        shape("M36 88C44 76 66 78 78 94C85 104 84 114 80 121C62 128 40 120 34 104Q32 95 36 88Z", WHITE, INK, 1.4),
        line("M48 94Q62 88 72 102M48 102Q60 100 72 112M50 111q4 5 8 1q4 6 8 2q4 5 8 1", INK, 1),
        shape("M34 100C26 84 44 72 43 58L42 48L53 47C58 66 42 78 50 90", WHITE, INK, 1.4),
        shape("M43 54L54 54C55 64 50 72 48 79L37 78Q44 66 43 54Z", INK),
        shape("M41 44L19 53L42 51Z", YELLOW, INK),
        oval(47, 47, 8, 6.5, WHITE, INK, 1.3),
        shape("M41 43Q47 36 54 43Q47 45 41 43Z", RED, INK, 0.7), dot(45, 47.5, 1.4, INK),
    ]


def warbler():
    return [
        line("M48 90L46 102M57 90L56 100", INK, 1.8),
        shape("M68 78L92 92L86 98L62 88Z", GREEN, INK, 1.2),
        shape("M24 62C24 48 42 46 48 58C62 60 72 72 74 86C58 98 30 92 27 70Z", YELLOW, INK, 1.4),
        shape("M24 61C24 48 42 46 48 58C62 60 74 72 79 89C62 87 44 80 40 66Q32 66 24 61Z", MOSS, INK, 1.2),
        shape("M46 66C60 64 72 76 79 89C62 87 49 80 46 66Z", GREEN, INK),
        line("M53 71L70 83M53 76L64 83", YELLOW, 0.9),
        shape("M25 56L13 57L24 61L16 65L26 65Z", RED, INK, 0.8), eye(33, 58, 2.8),
    ]


def curtain():
    stripes = [shape(f"M{x} 88Q{x + 3} 120 {x} 150Q{x + 6.5} 157 {x + 13} 150Q{x + 16} 120 {x + 13} 88Z", colour, INK, 0.9)
               for x, colour in zip(range(4, 90, 13), (VIOLET, WHITE, RED, WHITE, VIOLET, WHITE, RED))]
    tassels = [[line(f"M{x} 88V118", YELLOW, 2), dot(x, 116, 3, YELLOW, INK),
                shape(f"M{x} 118l5 15h-10Z", YELLOW, INK)] for x in (50, 82)]
    return [
        stripes, tassels,
        shape("M3 78Q50 90 97 76V96Q74 114 50 100Q26 114 3 98Z", RED, INK, 1.3),
        line("M3 93Q26 108 50 95Q74 108 97 91", YELLOW, 1.6),
        [dot(x, 93, 3, WHITE) for x in (20, 33, 67, 80)], line("M3 78Q50 90 97 76", INK, 4),
    ]


def cuckoo():
    return [
        shape("M84 40A22 22 0 1 1 52 66A21 21 0 0 0 84 40Z", RED),
        shape("M42 100C42 88 54 80 76 80L69 87L73 89L64 94L67 97L58 104Z", BROWN, INK, 1.2),
        shape("M64 104L92 106L86 111L91 117L62 114Z", BROWN, INK, 1.2),
        shape("M18 104C20 93 34 92 40 98Q58 98 72 109C56 120 34 118 26 110Z", YELLOW, INK, 1.4),
        shape("M40 108C40 124 50 138 70 146L66 136L71 136L63 126L67 124L58 108Z", ORANGE, INK, 1.2),
        line("M47 114Q50 128 61 137M53 113L60 126M49 96Q54 86 66 84", INK, 0.9),
        shape("M19 100L8 103L19 107Z", RED, INK, 0.8), eye(27, 101, 2.7),
    ]


def bridge():
    def plank(x, y, turn):
        return put([shape("M-28 9V28h5V9M20 9V28h5V9", INK), shape("M-33 8H33V13H-33Z", RED, INK),
                      shape("M-33-9H33V8H-33Z", YELLOW, INK, 1.2),
                      line("".join(f"M{x} -9V8" for x in range(-24, 30, 9)), BROWN, 0.9)], x, y, turn)
    return [plank(62, 100, 16), plank(42, 124, -16)]


def butterfly(x, y, turn, scale, colour=YELLOW):
    wings = [shape("M0 1C12 0 19 6 15 14C11 20 3 15 0 4Z", ORANGE, INK, 1.1),
             shape("M0 0C3-12 14-19 22-15C25-6 16 3 0 2Z", colour, INK, 1.1),
             dot(15, -9, 3, BLUE), dot(8, -4, 1.6, RED), dot(10, 10, 2, INK), line("M0-6Q2-14 6-17", INK, 0.9)]
    return put([wings, put(wings, flip=True), oval(0, 2, 2.2, 9, INK)], x, y, turn, scale)


def boar():
    return [
        line("M86 96q8-4 5-11", INK, 2),
        shape("M36 116L24 131L30 134L47 120M68 118L80 134L86 131L81 112", BROWN, INK, 1.2),
        shape("M10 106L24 94C28 82 40 74 56 75C76 75 90 88 88 104C87 120 66 124 48 122Q28 122 13 115Z", ORANGE, INK, 1.5),
        shape("M27 88l1-8 5 1 2-8 5 3 4-7 4 4 6-6 3 6 7-4 2 6 7-2v6l7 1-1 5 6 3-1 8Q60 76 27 88Z", BROWN, INK),
        line("M50 94l8 2M62 94l8 3M54 103l8 2M68 104l8 3M48 111l8 2M62 113l8 1M75 97l6 3", BROWN, 1.4),
        shape("M33 93L42 80L44 96Z", DEEP_RED, INK), oval(11.5, 110.5, 3.2, 5.5, PINK, INK),
        shape("M25 116Q17 112 19 101Q22 109 29 111Z", WHITE, INK, 0.9), eye(29, 100, 2.6),
    ]


def goose(x, y, colour):
    return put([
        shape("M-2-1Q2-16 20-19L15-12L18-11L9 1Z", INK),
        shape("M-22-3Q-19-8-14-4Q-8-1 0-3Q12-3 21 3Q8 10-4 6Q-12 2-19 0Z", colour, INK, 1.1),
        shape("M-3 3Q0 15 14 19L11 12L14 11L8 2Z", RED if colour == YELLOW else YELLOW, INK),
        shape("M-21-4.5L-28-1.5L-20 0Z", RED, INK, 0.6), dot(-17.5, -3, 1, INK),
    ], x, y, turn=10)


def sake_cup():
    return [
        shape("M-11 14L-13 25Q0 30 13 25L11 14Z", DEEP_RED, INK, 1.2),
        shape("M-32-2Q-26 20 0 21Q26 20 32-2Z", DEEP_RED, INK, 1.3),
        oval(0, -3, 32, 16, RED, INK, 1.4), oval(0, -3, 28, 13, "none", YELLOW, 1.3),
    ]


def deer():
    antler = line("M0 0Q2-12 12-22M3-9l9-1M6-15l-2-9M1-5l-5-7", INK, 2)
    return [
        [limb(leg, 7, 2.6, BROWN) for leg in ([(36, 118), (38, 136), (36, 153)], [(68, 116), (70, 134), (66, 153)])],
        [limb(leg, 9, 3, ORANGE) for leg in ([(28, 114), (26, 134), (24, 153)], [(76, 112), (82, 133), (79, 153)])],
        shape("M80 100l9-6-3 13Z", WHITE, INK),
        put(antler, 37, 67), put(antler, 31, 67, flip=True),
        shape("M27 76C26 90 17 100 22 114C28 126 60 124 74 122C88 118 87 97 72 96Q56 98 42 95Q39 88 41 78Z", ORANGE, INK, 1.3),
        shape("M28 72L15 66Q17 77 28 78Z", ORANGE, INK),
        shape("M26 74C26 64 40 63 44 70L56 78Q56 84 48 84C38 86 26 84 26 74Z", ORANGE, INK, 1.3),
        dot(55, 79.5, 2, INK), eye(38, 73, 2.4),
        [dot(x, y, 1.9, WHITE) for x, y in ((44, 103), (54, 104), (64, 103), (74, 104), (49, 111), (59, 112), (70, 112))],
    ]


def phoenix():
    plumes = ((RED, (92, 14)), (YELLOW, (94, 36)), (GREEN, (94, 58)))
    return [
        [limb([(46, 40), (66, tip[1] * 0.5 + 10), tip], 12, 3, colour) for colour, tip in plumes],
        [[dot(x - 6, y, 5, BLUE, INK), dot(x - 6, y, 2, YELLOW)] for _, (x, y) in plumes],
        [leaf(56, 92, 44, heading, 7, colour, YELLOW)
         for heading, colour in ((-40, INK), (-18, RED), (4, INK), (200, RED), (178, INK))],
        shape("M28 46C28 28 54 26 59 44C62 60 74 74 72 96Q54 116 36 96C46 80 42 68 34 60Z", YELLOW, INK, 1.5),
        line("".join(f"M{x} {y}q3.5 6 7 0q3.5 6 7 0q3.5 6 7 0" for x, y in ((42, 68), (45, 77), (45, 86), (42, 95))), RED, 1.3),
        shape("M30 38Q24 26 33 27Q32 16 41 22Q46 12 51 23Q60 20 56 36Q44 26 30 38Z", RED, INK, 1.1),
        shape("M33 56Q26 70 34 72Q42 68 38 57Z", RED, INK),
        shape("M30 43Q14 44 11 58Q20 53 33 56Z", ORANGE, INK, 1.2), line("M15 54L31 50", INK, 0.8), eye(41, 45, 4.2),
    ]


def rain_man():
    return [
        line("M54 132v9M68 132v9M49 141h10M64 141h10", INK, 3),
        shape("M50 76Q62 70 72 78C82 96 86 116 84 133Q62 138 42 132C44 112 42 92 50 76Z", RED, INK, 1.4),
        shape("M62 80Q78 84 78 116Q64 122 54 110Q50 96 46 94Z", GREEN, INK, 1.2),
        [dot(x, y, 2.2, YELLOW) for x, y in ((64, 93), (70, 103), (62, 108), (52, 124), (64, 127), (76, 125))],
        put([shape("M-35 0Q-24-24 0-24T35 0Q0 8-35 0Z", YELLOW, INK, 1.4),
               line("M0-24L-22 2M0-24L-8 4M0-24L8 4M0-24L22 2", BROWN, 1),
               shape("M-11-22Q0-29 11-22Q0-17-11-22Z", INK)], 57, 54, turn=10),
        line("M54 58L47 98", INK, 1.8), dot(48, 92, 3.2, WHITE, INK),
        dot(62, 70, 7.5, WHITE, INK, 1.1), shape("M54 67Q56 57 66 58Q73 62 70 73Q66 65 54 67Z", INK),
        line("M57 70h2.5M58 74.5h3", INK, 1),
    ]


def frog(x, y):
    return put([line("M3 3l7 1-3 6h5M-4 2l-3 7h-3", GREEN, 2.4), oval(0, 0, 8, 5, MOSS, INK),
                  eye(-5, -4.5, 2.2), eye(0, -5, 2.2)], x, y, turn=20)


def swallow():
    return [
        shape("M56 104Q76 116 90 146Q74 130 66 124Q70 138 68 152Q60 128 48 114Z", RED, INK, 1.2),
        shape("M42 92C50 72 70 66 92 70L80 78L84 81L72 87L75 91L56 104Z", INK),
        shape("M20 84C22 72 38 72 42 84Q58 94 62 116C42 116 26 104 24 92Z", YELLOW, INK, 1.4),
        shape("M36 100C22 108 14 124 14 144L23 132L26 136L33 123L37 126L48 108Z", INK),
        line("M50 92Q62 78 78 74M38 108Q26 116 21 128", YELLOW, 1.1),
        shape("M23 89Q30 88 34 94L28 100Z", RED), shape("M21 80L10 82L21 87Z", RED, INK, 0.8), eye(29, 82, 2.7),
    ]


def storm_gate():
    commas = [put(shape("M-1-2C-8-3-7-13 1-13C8-13 13-7 13 0C10-5 6-7 4-6Q3-2-1-2Z", INK), turn=turn) for turn in (0, 120, 240)]
    studs = [dot(*towards(0, 0, 18, angle), 1.2, YELLOW) for angle in range(0, 360, 30)]
    return [
        shape("M4 4H96V156H4Z", INK), shape("M15 28H85V146H15Z", RED, YELLOW, 1.2),
        line("".join(f"M{x} 29V145" for x in range(25, 80, 10)), DEEP_RED, 2),
        shape("M7 30Q30 24 38 12H62Q70 24 93 30V36H7Z", "#4a4d57", YELLOW, 1),
        shape(outline([(72, 36), (50, 60), (62, 62), (28, 112), (40, 72), (28, 70), (52, 36)]), YELLOW, INK, 1.2),
        put([dot(0, 0, 21, INK, YELLOW), dot(0, 0, 15, YELLOW), commas, studs], 62, 100),
    ]


def coin(x, y, radius):
    """An old brass coin with a square hole."""
    return put([dot(0, 0, 20, YELLOW, BROWN, 1.6), dot(0, 0, 16, "none", ORANGE, 1.2),
                  line(spokes(0, 0, 9, 13, (0, 90, 180, 270)), BROWN, 3),
                  shape("M-5-5H5V5H-5Z", BROWN)], x, y, scale=radius / 20)


def bomb(x, y, radius):
    spark = [towards(20, -31, 10 if step % 2 else 4, step * 22.5) for step in range(16)]
    return put([
        line("M9-19Q11-31 20-31", BROWN, 2.6), shape(outline(spark), YELLOW, RED, 1),
        put(shape("M-5-24H5V-16H-5Z", "#6d7078", INK), turn=25),
        dot(0, 0, 20, INK, "#6d7078", 1), line("M-14-4Q-12-12-4-14", WHITE, 2.6),
    ], x, y, scale=radius / 20)
