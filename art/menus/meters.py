"""Things that show how much or how long: the sliders, the countdown ring and the spinner."""

import svg
from drawing import BUTTON_SQUASH, box, fade, line, pen, picture, placed
from palette import BARK, BARK_DARK, CREAM, DUSK, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MOSS, MOSS_LIGHT

from .feather import feather

SLIDER_TRAVEL = 350
RING_RADIUS = 80
SPINNER_FEATHERS = 8


def _groove() -> str:
    groove = box(SLIDER_TRAVEL + 8, 22, 11, fill=fade(BARK_DARK, BARK), **svg.outlined())
    return picture((SLIDER_TRAVEL + 12, 32), groove, squash_y=BUTTON_SQUASH)


def _slider_fill() -> str:
    fill = box(SLIDER_TRAVEL, 15, 7.5, fill=fade(MOSS_LIGHT, MOSS))
    return picture((SLIDER_TRAVEL, 20), fill, squash_y=BUTTON_SQUASH)


def _pin() -> str:
    # The picture is larger than the knob, to be easy to catch.
    return picture(
        (60, 60),
        svg.circle(0, 3, 20, fill=INK, opacity=0.25),
        svg.circle(0, 0, 19, fill=fade(GOLD_LIGHT, GOLD), **svg.outlined()),
        line("M-6-6V6M0-8V8M6-6V6", GOLD_DARK, 2.5),
    )


def _ring(*strokes: tuple[str, int], face: str = "") -> str:
    circles = [svg.circle(0, 0, RING_RADIUS, fill="none", **pen(*stroke)) for stroke in strokes]
    return picture((184, 230), face, *circles, squash_y=BUTTON_SQUASH)


def _dial() -> str:
    """Solid, because it lies over the panel's illustration."""
    face = svg.circle(0, 0, RING_RADIUS, fill=DUSK) + feather(0, 0, 1.3, turn=20)
    return _ring((INK, 17), (CREAM, 13), face=face)


def _spinner() -> str:
    shares = [index / SPINNER_FEATHERS for index in range(1, SPINNER_FEATHERS + 1)]
    feathers = [placed(0, 0, feather(0, -38, 0.62, turn=20), turn=360 * share, opacity=share) for share in shares]
    return picture((144, 144), svg.circle(0, 0, 69, fill=DUSK, **pen(CREAM, 3)), *feathers)


def pictures():
    return {
        "SS_BlackBG": _groove,
        "SS_WhiteBg": _slider_fill,
        "SS_Pin": _pin,
        "WV_ProgressBG": _dial,
        "WV_Progress": lambda: _ring((GOLD, 13)),
        "LF_loading": _spinner,
    }
