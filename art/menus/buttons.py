"""The menus' buttons. Green goes on, gold pays or costs feathers, heather shows a video, bark leads away."""

from functools import partial

import svg
from drawing import BUTTON_SQUASH, MAIN_MENU_SQUASH, box, fade, headline, line, pen, picture, placed, words
from palette import (BARK, BARK_LIGHT, BRACKEN, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, HEATHER, INK, MOSS, MOSS_LIGHT,
                     PARCHMENT)

from . import icons
from .feather import feather

GREEN = (svg.mix(MOSS_LIGHT, MOSS, 0.3), svg.mix(MOSS, INK, 0.08))
AMBER = (GOLD, GOLD_DARK)
PURPLE = (svg.mix(HEATHER, CREAM, 0.18), svg.mix(HEATHER, INK, 0.12))
BROWN = (svg.mix(BARK_LIGHT, BRACKEN, 0.4), svg.mix(BARK, BRACKEN, 0.25))

HEIGHT = 72
LIP = 6


def slab(width, height, colours, *children: str, radius=18) -> str:
    """A raised key that fills the given size; the children are centred on its face."""
    light, dark = colours
    width, height = width - 3, height - 3
    left, top = -width / 2 + 5, -height / 2 + 5
    shine = f"M{left} {top + radius - 4}Q{left + 1} {top} {left + radius} {top}H{-left - radius}"
    return (
        box(width, height, radius, fill=svg.mix(dark, INK, 0.4))
        + box(width, height - LIP, radius, y=-LIP / 2, fill=fade(light, dark))
        + line(shine, CREAM, 2.5, opacity=0.4)
        + box(width, height, radius, fill="none", **svg.outlined())
        + placed(0, -LIP / 2, *children)
    )


def _button(text: str, icon: str, colours, width=196, priced=False, squash=1.0) -> str:
    """An icon, a text and, after an amount, a feather."""
    edge = width * squash / 2
    face = placed(-edge + 39, 0, icon) + headline(text, 3 if priced else 20, -1, 29)
    if priced:
        face += feather(edge - 36, 0, 0.72, turn=14)
    return picture((width, HEIGHT), slab(2 * edge, HEIGHT, colours, face), squash_x=squash)


def _menu_tile(size, colours, icon: str, *lines: str) -> str:
    width, height = size
    caption_top = height / 2 - 15 * len(lines) - 3
    caption = [headline(text, 0, caption_top + 15 * row, 15) for row, text in enumerate(lines)]
    tile = slab(width * MAIN_MENU_SQUASH, height, colours, icon, *caption, radius=15)
    return picture(size, tile, squash_x=MAIN_MENU_SQUASH)


def _level_tile(colours, *face: str) -> str:
    return picture((100, 80), slab(80, 80, colours, *face), squash_x=BUTTON_SQUASH)


def _level_box() -> str:
    # Darker than the other green buttons: the white number on it has no outline.
    return _level_tile((svg.mix(MOSS_LIGHT, MOSS, 0.75), svg.mix(MOSS, INK, 0.25)))


def _level_lock() -> str:
    stone = svg.mix(PARCHMENT, BARK, 0.22)
    lock = icons.padlock(svg.mix(BARK, PARCHMENT, 0.15), stone)
    return _level_tile((PARCHMENT, stone), placed(0, 2, lock))


def _bonus_badge() -> str:
    tag = box(54, 23, 11.5, fill=fade(GOLD_LIGHT, GOLD), **svg.outlined())
    return picture((64, 40), placed(0, -3, tag, words("1.5×", 0, 0, 18, **pen(INK, 0.5)), turn=-8))


def pictures():
    return {
        "MS_Setting": lambda: picture((82, 64), icons.gear(), squash_x=MAIN_MENU_SQUASH),
        "MS_ShopBtn": partial(_menu_tile, (86, 70), GREEN, placed(0, -8, icons.SHOP, scale=0.8), "Shop"),
        "MS_MoreGame": partial(_menu_tile, (102, 88), BROWN, placed(0, -17, icons.GAMES), "More", "games"),
        "LS_Box": _level_box,
        "LS_Lock": _level_lock,
        "SS_MoreGame": partial(_button, "More games", icons.GAMES, BROWN, 362, squash=BUTTON_SQUASH),
        "LF_Home": partial(_button, "Levels", icons.HOME, BROWN),
        "LF_Replay": partial(_button, "Retry", icons.REPLAY, GREEN),
        "LCS_Restart": partial(_button, "Replay", icons.REPLAY, BROWN),
        "LCS_Next": partial(_button, "Next", icons.PLAY, GREEN),
        "LCS_VideoBtn": partial(_button, "+150", icons.VIDEO, PURPLE, 216, priced=True),
        "LCS_CoinBtn": partial(_button, "+100", icons.TICK, GREEN, 216, priced=True),
        "LCS_1.5X": _bonus_badge,
        "WV_VideoBtn": partial(_button, "One more go", icons.VIDEO, PURPLE, 330),
        "Claim_Btn": partial(_button, "Claim", icons.TICK, GREEN),
        "Skip_SkipBtn2": partial(_button, "Skip for 500", icons.SKIP, AMBER, 330, priced=True),
        "Shop_Button_1": partial(_button, "Watch a video: +100", icons.VIDEO, PURPLE, 450, priced=True),
    }
