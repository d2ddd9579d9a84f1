"""The golden feather: the goal, and the game's money. At scale 1 it is 60 tall."""

import sizes
import svg
from drawing import clipped, fade, glow, line, picture, placed
from palette import BARK, BRACKEN, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, OUTLINE, SUN

VANE = (
    "M9-29.5C12.5-25 13.8-19 13.3-13L7.5-8L13-9.5C12.5-4 11.5-1 10.5 1.5L4.5 4.5L9.5 4.5C7 10.5 3 14 -3 16"
    "C-8.5 13-11.5 6-11.8-1.5L-6 2.5L-11.6-5.5C-11-10.5-9.5-14-7.5-17L-3.8-11.5L-5.5-20C-1.5-25 4-28.5 9-29.5Z"
)
SHAFT = "M6-23Q-1.5-7-3 16Q-3.3 23-2.5 28.5"
SHADED_HALF = "M9-29.5L6-23Q-1.5-7-3 16H20V-30Z"
BARBS = "M4-18l6.5-5M2-12l8.5-6M0-3l7-4.5M-1.5 7l7-4.5M1-13l-2-7M-1.5-2l-5.5-8M-2.5 10l-5-5"
FLUFF = "M-3 20Q-8 19-10.5 14M-3 20Q2 20.5 5.5 16.5M-3 22Q-7 23-9.5 20.5"


def feather(x, y, scale=1.0, turn=0, light=GOLD_LIGHT, middle=GOLD, dark=GOLD_DARK) -> str:
    # A small feather's outline shrinks with it, or there would be no gold left.
    outline = OUTLINE / max(scale, 1)
    return placed(
        x,
        y,
        line(FLUFF, INK, outline * 0.8),
        line(SHAFT, INK, 1.6 + 1.4 * outline),
        svg.path(VANE, fill=fade(light, middle)),
        clipped("vane", svg.path(VANE), svg.path(SHADED_HALF, fill=fade(middle, dark), opacity=0.8)),
        line(BARBS, dark, 0.8),
        svg.path(VANE, fill="none", **svg.outlined(outline)),
        line(SHAFT, CREAM, 1.6),
        scale=scale,
        turn=turn,
    )


def down(x, y, scale, turn=0) -> str:
    """One of the wren's own feathers."""
    return feather(x, y, scale, turn, CREAM, BRACKEN, BARK)


def sparkle(x, y, radius, colour=SUN) -> str:
    return placed(x, y, svg.path("M0-1Q.15-.15 1 0Q.15.15 0 1Q-.15.15-1 0Q-.15-.15 0-1Z", fill=colour), scale=radius)


def _goal() -> str:
    halo = svg.ellipse(0, 0, 22, 32, fill=glow(GOLD_LIGHT))
    return picture(sizes.FEATHER, halo, feather(0, 0), sparkle(-14, -23, 6, "white"), sparkle(15, 17, 5, "white"))


def pictures():
    return {
        "MS_Featehre": _goal,
        "Claim_Feather": lambda: picture((96, 140), feather(0, 0, 2.1, turn=4)),
    }
