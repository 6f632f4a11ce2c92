"""The table's sound effects, its chimes and the announcer."""

import random

from kit.sound import FEMALE, MALE, effect, mix, noise, pitch, save, speak, tone

_STRING = ((1, 1), (2, 0.55), (3, 0.35), (4, 0.16), (5, 0.08))
_BELL = ((1, 1), (2.76, 0.3), (5.4, 0.1))
_GONG = ((1, 1), (1.01, 0.7), (2.02, 0.6), (2.97, 0.4), (4.2, 0.2), (5.43, 0.1))

# Clip name: what is said. Variants of one call are spoken by the two voices in turn.
_CALLS = (
    {"흔들기": "흔들기!", "흔들기2": "흔들었다!"},
    {"삼광1": "삼광!", "삼광2": "삼광이요!"},
    {"사광1": "사광!", "사광2": "사광이요!"},
    {"오광1": "오광!", "오광2": "오광이다!"},
    {"초단": "초단!", "초단2": "초단이요!"},
    {"홍단": "홍단!", "홍단2": "홍단이요!"},
    {"청단": "청단!", "청단2": "청단이요!"},
    {"고도리": "고도리!", "고도리2": "고도리다!"},
    {"싹쓸": "싹쓸!", "싹쓸2": "싹쓸이!"},
    {"쪽": "쪽!", "쪽2": "쪽이다!"},
    {"따닥": "따닥!"},
    {"폭탄": "폭탄!", "폭탄2": "폭탄이다!"},
    {"원고": "원 고!"},
    {"투고1": "투 고!", "투고2": "투 고다!", "투고3": "한 번 더, 투 고!"},
    {"쓰리고1": "쓰리 고!", "쓰리고2": "쓰리 고다!", "쓰리고3": "못 먹어도 쓰리 고!"},
    {"훠고1": "포 고!", "훠고2": "포 고 간다!"},
    {"고고고고": "고, 고, 고, 고!", "계속고": "계속 고!"},
    {"또야": "또야?"},
    {"이런": "이런!", "이런2": "이런, 쌌네!"},
    {"아후": "아후!", "어후": "어후!", "우후": "우후!"},
    {"한장": "한 장!", "한장가져간다": "한 장 가져간다!", "한장가져와": "한 장 가져와!", "한장줘": "한 장 줘!"},
    {"헉": "헉!", "헉2": "허억!", "헉3": "헉, 이럴 수가!"},
    {"예": "예!", "오예": "오예!", "오예2": "오, 예!"},
)


def _snap(seed, ring=2300):
    """Hard plastic on plastic: a crack and the short ring of the card."""
    return mix((0, noise(0.06, 1400, 9500, 130, 0.0002, seed), 2.2),
               (0, tone(ring, 0.05, 120, ((1, 1), (1.52, 0.7), (2.3, 0.4)), attack=0.0002), 0.4),
               (0, tone(ring / 2.6, 0.06, 85, attack=0.0003), 0.4))


def _thud(seed, depth=150):
    """A hand coming down on the blanket."""
    return mix((0, tone(depth, 0.14, 36, glide=0.55, attack=0.001), 0.7), (0, noise(0.1, 150, 1500, 55, seed=seed), 1.6))


def _room(samples):
    """Saturated, so that a short crack is heard as loud, and given a small room to ring in."""
    return effect(samples, "overdrive 20 0 pad 0 0.14 reverb 22 50 25")


def _plucks(notes, gap, last=0.8):
    """A phrase on a plucked string."""
    return mix(*((index * gap, tone(pitch(note), last, 6, _STRING, glide=1.006))
                 for index, note in enumerate(notes.split())))


def _chime(notes, gap=0.1):
    return mix(*((index * gap, tone(pitch(note), 0.45, 9, _BELL)) for index, note in enumerate(notes.split())))


def _gong(frequency):
    return tone(frequency, 1.5, 2.6, _GONG, glide=1.03, attack=0.012)


def _shuffle():
    chance = random.Random(4)
    strokes = [(stroke * 0.17 + card * 0.016, _snap(stroke * 9 + card, chance.uniform(1700, 2900)), chance.uniform(0.2, 0.6))
               for stroke in range(6) for card in range(5)]
    return mix(*strokes, (1.1, _thud(1), 0.7), (1.1, _snap(2), 0.7))


def _jingle():
    return mix(*((index * 0.07, tone(2350 if index % 2 else 2640, 0.25, 16, _BELL), 1 - index * 0.07) for index in range(9)))


def _effects():
    """Clip name: (samples, loudness)."""
    blast = mix((0, _snap(5), 1.3), (0.014, _snap(6, 1900)), (0, _thud(7, 120), 1.3), (0, tone(78, 0.4, 10, glide=0.6), 0.7))
    return {
        "GM_GetEatCard": (noise(0.13, 1500, 6000, 16, attack=0.05), 0.045),
        "GM_ThrowCard1": (_room(mix((0, _snap(1), 1.2), (0.007, _snap(2, 2700), 0.5), (0, _thud(3), 0.6))), 0.18),
        "GM_ThrowCard2": (_room(mix((0, _thud(4)), (0, _snap(4, 1500), 0.2))), 0.12),
        "GM_ThrowCard3": (_room(blast), 0.24),
        "hwatoo_put1": (mix((0, _snap(8, 1900), 0.6), (0, _thud(9, 220), 0.3)), 0.06),
        "hwatoo_shuffle": (_shuffle(), 0.09),
        "timer": (_thud(6, 620), 0.05),
        "GM_Shake2": (_jingle(), 0.08),
        "GM_Win": (mix((0, _plucks("G4 A4 C5 D5 E5 G5", 0.09)), (0.6, _plucks("C5 E5 G5 C6", 0.015, 1.1)),
                       (0.6, _gong(131), 0.6), (0.6, _thud(1))), 0.16),
        "GM_Lose": (mix((0, _plucks("E5 D5 C5 A4", 0.2)), (0.8, tone(pitch("E4"), 0.9, 3.5, _STRING, glide=0.93))), 0.12),
        "GM_StartMission": (mix((0, _thud(1, 190)), (0.16, _thud(2, 190)), (0.32, _plucks("D5 G5 A5", 0.1), 0.6)), 0.13),
        "GM_StartBtn": (mix((0, _gong(175)), (0, _thud(3))), 0.14),
    }


def make():
    for name, (samples, loudness) in _effects().items():
        save(f"matgo/{name}", samples, loudness)
    for index, notes in enumerate(("E5 A5", "A5 E5", "C5 E5 G5", "G5 C6")):
        save(f"matgo_chimes/{index:02}", _chime(notes), 0.1)
    for variants in _CALLS:
        for index, (name, words) in enumerate(variants.items()):
            save(f"matgo/{name}", speak(words, (FEMALE, MALE)[index % 2], speed=160, height=60))
