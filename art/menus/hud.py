"""What lies over a level: the back and skip buttons, the feather counter and the banner strip."""

from functools import partial

import sizes
import svg
from drawing import box, fade, headline, picture, placed
from palette import BARK_DARK, CREAM, DUSK, INK, PARCHMENT

from . import icons
from .buttons import AMBER, BROWN, GREEN, slab
from .feather import feather

BANNER_HEIGHT = 50


def _back() -> str:
    # A little wider than tall: some screens squash it and some do not.
    return picture(sizes.BACK_BUTTON, slab(56, 52, (CREAM, PARCHMENT), icons.BACK, radius=15))


def _counter() -> str:
    # The game centres the number 9 to the right of the middle and 3 below it.
    plate = svg.rect(-43, -16, 91, 38, rx=13, fill=fade(BARK_DARK, INK), **svg.outlined())
    return picture((102, 52), plate, feather(-38, 1, 0.74, turn=-4))


def _plus() -> str:
    # Hangs low in its picture, clear of the counter's number.
    key = box(33, 29, 10, fill=fade(*GREEN), **svg.outlined())
    return picture((48, 64), placed(0, 14, key, icons.PLUS))


def _skip(colours, icon: str) -> str:
    price = headline("Skip", 11, -9, 18) + headline("500", 4, 10, 15) + feather(29, 10, 0.32, turn=24)
    return picture((112, 56), slab(112, 56, colours, placed(-32, 1, icon, scale=0.8), price, radius=15))


def _banner_strip() -> str:
    width, height = sizes.CANVAS
    top = height / 2 - BANNER_HEIGHT
    band = svg.rect(-width / 2, top, width, BANNER_HEIGHT, fill=fade(INK, svg.mix(INK, "#000000", 0.35)))
    return picture(sizes.CANVAS, band, svg.rect(-width / 2, top, width, 2, fill=BARK_DARK))


def pictures():
    return {
        "PA_Back": _back,
        "LS_FeathetBtn": _counter,
        "LS_Plus": _plus,
        "PA_Skip_1": partial(_skip, AMBER, icons.SKIP),
        "PA_Skip_2": partial(_skip, BROWN, icons.SHOP),
        "Ad_BlackPart_100": _banner_strip,
        "Loading_BG": lambda: picture(sizes.CANVAS, box(*sizes.CANVAS, 0, fill=svg.mix(DUSK, "#000000", 0.6))),
    }
