"""The banners and the pop-up picture that the local server serves from config/web."""

import io
import subprocess

import games
from brand import emblem
from kit import ASSETS
from kit.lettering import HANGUL, SERIF, text
from kit.palette import BLUE, GOLD, GREEN, NIGHT, WHITE
from kit.props import chip_stack, coin_stack, gilded, rays, sparks
from kit.svg import Picture, circle, place, rect
from PIL import Image

WEB = ASSETS.parent / "config" / "web"

BANNERS = (
    ("holdem", games.holdem, GREEN, "HOLD'EM", "홀덤 · 오마하 · 6Plus", "3인, 6인, 9인 테이블이 열려 있습니다"),
    ("tournament", games.tournament, BLUE, "TOURNAMENT", "최후의 1인에 도전하세요", "지금 참가 신청을 받고 있습니다"),
    ("matgo", games.matgo, "#e5484d", "MATGO", "둘이서 즐기는 한 판", "고를 외칠까요, 스톱을 외칠까요?"),
)


def ground(picture, light, x, y):
    """A dark, gold-edged card lit from (x, y)."""
    width, height = picture.width, picture.height
    return [
        rect(0, 0, width, height, picture.linear("#16264a", NIGHT)),
        circle(x, y, width * 0.6, picture.glow(light, 0.75)),
        place(x, y, rays(picture, width * 0.55, WHITE, 0.22, 20)),
        rect(12, 12, width - 24, height - 24, "none", 6, stroke=GOLD, stroke_width=2, stroke_opacity=0.7),
    ]


def banner(draw, light, title, slogan, detail):
    picture = Picture(1400, 560)
    return picture.add(
        ground(picture, light, 1070, 280),
        place(1070, 280, draw(picture), sparks((-186, -112, 30), (178, -128, 38)), scale=1.3),
        gilded(picture, title, 400, 225, 112, font=SERIF, max_width=640),
        text(slogan, 400, 335, 58, WHITE, font=HANGUL),
        text(detail, 400, 410, 34, "#c5d0e4", font=HANGUL),
    )


def welcome():
    picture = Picture(1200, 800)
    return picture.add(
        ground(picture, GREEN, 600, 270),
        place(350, 420, chip_stack(picture, 7, games.CHIP_RED), scale=1.4),
        place(230, 440, chip_stack(picture, 4, games.CHIP_BLUE), scale=1.4),
        place(850, 420, coin_stack(picture, 8), scale=1.4),
        place(970, 440, coin_stack(picture, 4), scale=1.4),
        place(600, 260, emblem(picture), scale=1.5),
        sparks((330, 130, 44), (880, 110, 56), (960, 190, 28), (230, 230, 26)),
        gilded(picture, "WELCOME", 600, 585, 116, font=SERIF, spacing=6),
        text("카드룸에 오신 것을 환영합니다", 600, 670, 52, WHITE, font=HANGUL),
        text("이 서버의 머니는 모두 연습용입니다", 600, 732, 34, "#c5d0e4", font=HANGUL),
    )


def save_jpeg(picture, name):
    drawn = subprocess.run("rsvg-convert", input=picture.document().encode(), capture_output=True, check=True)
    Image.open(io.BytesIO(drawn.stdout)).convert("RGB").save(WEB / name, quality=88)


def make():
    for folder in ("banner", "popup"):
        (WEB / folder).mkdir(parents=True, exist_ok=True)
    names = [f"{name}.jpg" for name, *_ in BANNERS]
    for name, (_, *design) in zip(names, BANNERS):
        save_jpeg(banner(*design), f"banner/{name}")
    (WEB / "banner/banner.txt").write_text("\n".join([str(len(names)), *names, ""]))
    save_jpeg(welcome(), "popup/welcome.jpg")
    (WEB / "popup/popup.txt").write_text("welcome")
