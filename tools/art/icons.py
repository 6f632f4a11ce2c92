"""White icons on a 48 grid, tinted where they are shown."""

from kit.motifs import CLUB, DIAMOND, HEART, SPADE, motif
from kit.palette import WHITE
from kit.svg import (
    Picture,
    around,
    circle,
    ellipse,
    outline,
    path,
    place,
    polar,
    rect,
    ring,
    sector,
    star,
    stroke,
)

PEN = 3.6


def line(d, width=PEN):
    return stroke(d, WHITE, width)


def solid(d):
    return stroke(d, WHITE, 2, WHITE)


def hoop(x=24, y=24, radius=18):
    return ring(x, y, radius, WHITE, PEN)


def dot(x, y, radius=2.4):
    return circle(x, y, radius, WHITE)


def box(x, y, width, height, radius=4):
    return rect(x, y, width, height, "none", radius, stroke=WHITE, stroke_width=PEN)


def gear():
    tooth = ((14.5, -18), (19.5, -11), (19.5, 11), (14.5, 18))
    corners = (polar(radius, 60 * i + angle) for i in range(6) for radius, angle in tooth)
    return place(24, 24, line(outline(corners)), hoop(0, 0, 6))


SPEAKER = solid("M6 19H13L23 10V38L13 29H6Z")
TRAY = line("M7 30V37Q7 41 11 41H37Q41 41 41 37V30")
EYE = [line("M4 24Q12 11 24 11Q36 11 44 24Q36 37 24 37Q12 37 4 24Z"), dot(24, 24, 6)]
PADLOCK = [box(10, 21, 28, 21), line("M24 29V34")]
PERSON = [hoop(18, 16, 7), line("M5 40Q5 29 18 29Q31 29 31 40")]

ICONS = {
    "close": line("M12 12L36 36M36 12L12 36", 4.2),
    "check": line("M9 25L19 35L39 14", 4.6),
    "back": line("M40 24H9M22 10L8 24L22 38", 4.2),
    "forward": line("M8 24H39M26 10L40 24L26 38", 4.2),
    "left": line("M30 10L16 24L30 38", 4.6),
    "right": line("M18 10L32 24L18 38", 4.6),
    "up": line("M10 30L24 16L38 30", 4.6),
    "down": line("M10 18L24 32L38 18", 4.6),
    "plus": line("M24 10V38M10 24H38", 4.6),
    "minus": line("M10 24H38", 4.6),
    "menu": line("M8 13H40M8 24H40M8 35H40", 4.2),
    "list": [line("M18 13H41M18 24H41M18 35H41"), dot(9, 13), dot(9, 24), dot(9, 35)],
    "grid": [box(x, y, 13, 13, 3) for x in (7, 28) for y in (7, 28)],
    "filter": line("M7 9H41L28 25V41L20 36V25Z"),
    "home": line("M7 22L24 7L41 22V41H29V29H19V41H7Z"),
    "settings": gear(),
    "exit": line("M20 7H12Q8 7 8 11V37Q8 41 12 41H20M19 24H41M33 15L42 24L33 33"),
    "lock": [PADLOCK, line("M16 21V15A8 8 0 0 1 32 15V21")],
    "unlock": [PADLOCK, line("M16 21V15A8 8 0 0 1 31 11")],
    "user": [hoop(24, 15, 8), line("M9 41Q9 29 24 29Q39 29 39 41")],
    "users": [PERSON, line("M31 9.5A7 7 0 0 1 31 22.5M36 30Q43 32 43 40")],
    "user_add": [PERSON, line("M38 15V27M32 21H44")],
    "kick": [PERSON, line("M33 16L43 26M43 16L33 26")],
    "chat": [
        line("M11 8H37Q42 8 42 13V29Q42 34 37 34H23L13 42V34H11Q6 34 6 29V13Q6 8 11 8Z"),
        [dot(x, 21) for x in (16, 24, 32)],
    ],
    "emoji": [hoop(), dot(18, 20), dot(30, 20), line("M16 28Q24 37 32 28")],
    "send": line("M42 6L5 20L21 27L28 43ZM42 6L21 27"),
    "sound_on": [SPEAKER, line("M30 18Q35 24 30 30M36 12Q47 24 36 36")],
    "sound_off": [SPEAKER, line("M31 18L43 30M43 18L31 30")],
    "refresh": line("M39 30A16 16 0 1 1 36 13L40 18M41 7V18H30"),
    "search": [hoop(21, 21, 13), line("M31 31L41 41", 4.6)],
    "info": [hoop(), dot(24, 16), line("M24 23V33")],
    "warning": [line("M24 7L43 40H5Z"), line("M24 19V27"), dot(24, 33.5, 2.2)],
    "question": [hoop(), line("M18 19C18 12 30 12 30 19C30 23 24 23 24 27"), dot(24, 33.5, 2.2)],
    "mail": [box(5, 10, 38, 28), line("M7 14L24 27L41 14")],
    "notice": line("M6 18H16L35 8V38L16 28H6ZM13 29L16 40H21L19 30M41 19Q44 23 41 27"),
    "bell": line("M8 35Q13 30 13 19A11 12 0 0 1 35 19Q35 30 40 35ZM20 41Q24 44 28 41"),
    "gift": [
        box(6, 16, 36, 9, 2),
        line("M10 25V42H38V25M24 16V42M24 16C10 16 12 0 21 8L24 16L27 8C36 0 38 16 24 16"),
    ],
    "shop": line("M10 16H38L41 41H7ZM17 22V13A7 7 0 0 1 31 13V22"),
    "coin": [hoop(), line("M15 18L19 32L24 19L29 32L33 18M13 24H35", 2.6)],
    "chip": place(
        24,
        24,
        ring(0, 0, 19, WHITE, 2.6),
        ring(0, 0, 9, WHITE, 2.6),
        around(6, path(sector(12.5, 19, -15, 15), WHITE)),
    ),
    "wallet": [box(6, 14, 36, 26), line("M9 14L32 7L34 14M42 22H33A5 5 0 0 0 33 32H42")],
    "bank": line("M6 18L24 7L42 18ZM12 24V34M24 24V34M36 24V34M6 41H42"),
    "deposit": [TRAY, line("M24 6V30M15 22L24 31L33 22")],
    "withdraw": [TRAY, line("M24 31V7M15 15L24 6L33 15")],
    "swap": line("M8 15H39M32 7L40 15L32 23M40 33H9M16 25L8 33L16 41"),
    "receipt": line("M10 6H38V42L31 38L24 42L17 38L10 42ZM18 17H30M18 26H30"),
    "shield": line("M24 5L40 11V23Q40 36 24 43Q8 36 8 23V11ZM17 24L22 29L31 19"),
    "history": line("M8 29A17 17 0 1 0 11 13L7 18M6 8V18H16M25 15V25L32 29"),
    "trophy": line(
        "M14 7H34V19A10 11 0 0 1 14 19ZM14 11H6Q6 23 15 24M34 11H42Q42 23 33 24M24 30V40M15 41H33"
    ),
    "crown": [solid("M9 33L5 13L16 22L24 8L32 22L43 13L39 33Z"), line("M10 40H38")],
    "medal": [
        hoop(24, 30, 12),
        line("M17 20L10 6H19L24 16L29 6H38L31 20"),
        place(24, 30, path(star(5, 7, 3), WHITE)),
    ],
    "ranking": line("M17 41V9H31V41M17 21H5V41H43V27H31"),
    "ticket": line("M5 11H43V19A5 5 0 0 0 43 29V37H5V29A5 5 0 0 0 5 19ZM30 17V19M30 29V31M30 24V24.1"),
    "clock": [hoop(), line("M24 13V24L31 29")],
    "calendar": [box(7, 10, 34, 31), line("M7 20H41M16 6V13M32 6V13")],
    "pause": [rect(x, 9, 9, 30, WHITE, 2.5) for x in (12, 27)],
    "play": solid("M14 9L39 24L14 39Z"),
    "stop": rect(11, 11, 26, 26, WHITE, 4),
    "step": [solid("M10 10L30 24L10 38Z"), line("M37 10V38", 4.6)],
    "eye": EYE,
    "eye_off": [EYE, line("M9 41L39 7")],
    "away": line(
        "M8 19H34V30Q34 41 23 41H19Q8 41 8 30ZM34 22H37A5.5 5.5 0 0 1 37 33H34M15 7V12M21 6V12M27 7V12"
    ),
    "cards": [
        place(29, 24, box(-11, -16, 22, 32), motif(SPADE, 0, 0, 13, WHITE), rotate=10),
        line("M14 11L7 13Q4 14 5 17L9 37"),
    ],
    "dice": [
        box(7, 7, 34, 34, 7),
        [dot(x, y, 2.8) for x, y in ((16, 16), (32, 16), (24, 24), (16, 32), (32, 32))],
    ],
    "wheel": [hoop(), dot(24, 24, 5), place(24, 24, around(8, line("M0 0V-17", 2.4)))],
    "globe": [
        hoop(),
        ellipse(24, 24, 8, 18, "none", stroke=WHITE, stroke_width=2.8),
        line("M8 18H40M8 30H40", 2.8),
    ],
    "fullscreen": line("M7 18V7H18M30 7H41V18M41 30V41H30M18 41H7V30"),
    "window": [box(6, 9, 36, 30), line("M6 18H42")],
    "rotate": [
        place(24, 24, box(-8, -14, 16, 28, 3), rotate=-45),
        line("M29 5Q41 7 43 19M19 43Q7 41 5 29", 3),
    ],
    "phone": [box(13, 5, 22, 38), line("M22 36H26")],
    "keyboard": [
        box(4, 11, 40, 26),
        line("M16 30H32", 3),
        [dot(x, y, 1.7) for x in (12, 20, 28, 36) for y in (18, 23.5)],
    ],
    "backspace": line("M16 11H43V37H16L4 24ZM23 19L33 29M33 19L23 29"),
    "shift": line("M24 7L41 26H31V40H17V26H7Z"),
    "enter": line("M40 10V24Q40 29 35 29H9M17 20L8 29L17 38"),
    "star": place(24, 25.5, solid(star(5, 19, 9))),
    "bolt": solid("M28 5L10 27H22L20 43L38 21H26Z"),
    "video": [box(5, 10, 38, 28, 6), solid("M20 18L31 24L20 30Z")],
    "edit": line("M7 41L9 31L33 7L41 15L17 39ZM28 12L36 20"),
    "trash": line("M7 13H41M18 13V7H30V13M11 13L13 41H35L37 13M20 21V33M28 21V33"),
    "link_off": line("M23 13L27 9A8.5 8.5 0 0 1 39 21L35 25M25 35L21 39A8.5 8.5 0 0 1 9 27L13 23M8 8L40 40"),
    "spade": motif(SPADE, 24, 24, 38, WHITE),
    "heart": motif(HEART, 24, 24, 38, WHITE),
    "diamond": motif(DIAMOND, 24, 24, 38, WHITE),
    "club": motif(CLUB, 24, 24, 38, WHITE),
    "flower": place(24, 25, around(5, path("M0-6C-12-11-8-22 0-20C8-22 12-11 0-6Z", WHITE)), dot(0, 0, 3.8)),
}


def make():
    for name, drawing in ICONS.items():
        Picture(48).add(drawing).save(f"icons/{name}")
