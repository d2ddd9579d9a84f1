"""The game's name and face: the logo, the main menu's title and caption, the loading sign and the icon."""

from dataclasses import replace
from functools import partial

import svg
from drawing import BUTTON_SQUASH, MAIN_MENU_SQUASH, box, fade, headline, picture, placed, words
from palette import BRACKEN, CREAM, GOLD, GOLD_LIGHT, INK, MOSS, MOSS_LIGHT
from plants import frond

from .feather import feather
from .panel import board
from .scenery import moor
from .wren import STANDING, eye, wren

# Where the wren sits on the letters, and its scale.
PERCH = (11, -72, 3)
# The main menu puts its title 15 to the right of the canvas's middle.
MENU_SHIFT = -15
# Only tail and wing move: the eye is a picture of its own.
FIDGETS = [replace(STANDING, eye=None, tail=tail, wing=wing) for tail, wing in ((0, 0), (7, 7), (-6, 15))]


def _wordmark() -> str:
    fronds = (
        (232, 4, 160, 10, BRACKEN, 58),
        (262, 26, 150, 46, MOSS, 52),
        (160, 6, 112, 12, svg.mix(MOSS, MOSS_LIGHT, 0.5), 50),
        (30, 104, 135, 97, MOSS, -22),
    )
    spray = "".join(frond(*shape, outlined=True) for shape in fronds)
    name = headline("Brackenfold", 0, 14, 112, fade(CREAM, GOLD), GOLD_LIGHT)
    return spray + placed(0, 0, spray, mirrored=True) + name + feather(0, 104, 1.1, turn=8)


def _logo(scale: float) -> str:
    size = (2 * round(530 * scale), 2 * round(150 * scale))
    return picture(size, placed(0, 0, _wordmark(), wren(*PERCH), scale=scale), squash_x=BUTTON_SQUASH)


def _on_menu(size, content: str) -> str:
    return picture(size, placed(MENU_SHIFT, 0, content), squash_x=MAIN_MENU_SQUASH)


def _perched(content: str) -> str:
    return _on_menu((200, 280), content)


def _perched_eye(kind: str) -> str:
    x, y, scale = PERCH
    return _perched(placed(x, y, eye(kind), scale=scale))


def _caption() -> str:
    # The turf runs 21 below the middle: the invitation stands on it and the hint lies on the soil.
    hint = box(290, 36, 18, y=68, fill=INK, opacity=0.7) + words("hold to run, lift to stop", 0, 67, 22, CREAM)
    return picture((440, 180), headline("tap to play", 0, -34, 52), hint, squash_x=MAIN_MENU_SQUASH)


def _loading_sign(lit: int) -> str:
    feathers = [svg.group(feather(72 + 28 * n, 0, 0.66, turn=12), opacity=1 if n < lit else 0.2) for n in range(3)]
    return picture((380, 132), board(364, 104), words("Loading", -48, -2, 42), *feathers)


def _icon() -> str:
    return picture((128, 128), moor(122, 122, 48, wren(1, -1, 2.45), radius=26, planted=False))


def pictures():
    return {
        "Icon": _icon,
        "SpaceScreenLandscape": partial(_logo, 1),
        "SpaceScreenPortrait": partial(_logo, 0.8),
        "MS_Title": lambda: _on_menu((1120, 300), _wordmark()),
        "MS_Title_Cher_EyeOpen": partial(_perched_eye, "open"),
        "MS_Title_Cher_EyeClose": partial(_perched_eye, "shut"),
        "MS_TaptoPlay": _caption,
        **{f"MS_Title_Cher_{n}": partial(_perched, wren(*PERCH, pose)) for n, pose in enumerate(FIDGETS, start=1)},
        **{f"Loading_{lit}": partial(_loading_sign, lit) for lit in (1, 2, 3)},
    }
