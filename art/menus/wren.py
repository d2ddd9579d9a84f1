"""The wren. At scale 1 it faces right, and its feet are 20 below the origin."""

from dataclasses import dataclass, replace
from functools import partial

import sizes
import svg
from drawing import clipped, fade, line, pen, picture, placed
from palette import (BARK, BARK_DARK, BRACKEN, CREAM, DUSK, GOLD, GOLD_DARK, GOLD_LIGHT, HEATHER, INK, OUTLINE,
                     PARCHMENT)


BODY = (
    "M4-18C12-18 16.5-12 16.5-4C16.5 7 10 14.5-1 14.5"
    "C-11 14.5-16.5 8-16.5 0C-16.5-4-14-7-10.5-9C-8-14-3-18 4-18Z"
)
BROW = "M12.5-11.8Q6-16.5-1.5-10.3Q6-13.8 12.5-11.8Z"
BREAST = "M18-5C13-4 11-1 7-1C2-1 3 5-3 8C-7 10-12 9-16 8V17H18Z"
TAIL = "M-15.5 2L-20.5-15Q-21-18.5-18-18.5Q-17-21-14.5-19.8Q-12-20.5-11.3-17.5L-7-5Z"
TAIL_BARS = "M-18.3-14.3l5.2-1.7M-17.2-10.8l5.2-1.7M-16.1-7.3l4-1.3"
# Drawn about the shoulder, so that it can be raised.
WING = "M1.5-2C3 3-1 8.5-7 8.5Q-11 8.5-13.5 6.5Q-11.5 5.5-11.5 5Q-14 4-15 2Q-12 1.5-10-.5C-6-4.5 0-5.5 1.5-2Z"
EYE_AT = (8.5, -7.5)


@dataclass(frozen=True)
class Plumage:
    crown: str
    back: str
    wing: str
    bars: str
    throat: str
    belly: str
    beak: str
    cheek: str
    eye: str


DAYLIGHT = Plumage(
    crown=svg.mix(BRACKEN, GOLD, 0.15), back=svg.mix(BRACKEN, BARK, 0.6), wing=BARK, bars=BARK_DARK, throat=CREAM,
    belly=svg.mix(PARCHMENT, BRACKEN, 0.3), beak=GOLD, cheek=svg.mix(BRACKEN, "#ffb090", 0.7), eye=INK,
)
_DUSK_LIGHT = svg.mix(DUSK, HEATHER, 0.3)
SILHOUETTE = Plumage(
    crown=_DUSK_LIGHT, back=DUSK, wing=DUSK, bars=_DUSK_LIGHT, throat=svg.mix(DUSK, HEATHER, 0.5), belly=_DUSK_LIGHT,
    beak=HEATHER, cheek="none", eye=GOLD_LIGHT,
)


@dataclass(frozen=True)
class Pose:
    legs: str = "M-4 12V19M-6 19H0M4 12V19M2.5 19H8"
    lean: float = 0  # degrees, like the two below
    wing: float = 0
    tail: float = 0
    wingspan: float = 1
    shoulder: tuple[float, float] = (-1, 0)
    lift: float = 0
    singing: bool = False
    eye: str | None = "open"


STANDING = Pose()
STRIDING = Pose(legs="M-5 11L-12 17L-16 15M4 11L11.5 19L16 16.5", lean=2, wing=58, wingspan=1.15, tail=-2, lift=0)
GATHERING = Pose(legs="M0 12L-1 19H4M5 11L9 14.5L6 16.5", lean=7, wing=-12, tail=-5, lift=-1.2)
CHEERING = Pose(
    legs="M-4 12L-6 18L-3 20M4 12L5 18L9 19", lean=-10, wing=84, wingspan=1.4, shoulder=(-5, -3), tail=-40,
    singing=True, eye="shut",
)
SINGING = replace(STANDING, lean=-10, singing=True, eye="shut")
DAZED = Pose(legs="M6 14L17 17L19 12.5M9 10L20 10.5L21 6", lean=-16, wing=-35, tail=-22, lift=-5, eye="dizzy")


def eye(kind: str, plumage=DAYLIGHT) -> str:
    shapes = {
        "open": svg.ellipse(0, 0, 2.6, 2.9, fill=plumage.eye) + svg.circle(0.8, -1.1, 1, fill="white"),
        # Follows the open eye's upper edge, so that over it, it passes for a lash.
        "shut": line("M-3.3 0Q-2.4-.2-2.2-.9C-1.4-3.3 1.8-3.3 2.3-.3", plumage.eye, 1),
        "dizzy": svg.circle(0, 0, 3.6, fill=CREAM)
        + line("M0 0a.6.6 0 0 1 1.2 0a1.3 1.3 0 0 1-2.6 0a2 2 0 0 1 4 0a2.7 2.7 0 0 1-4 2.3", INK, 0.65),
    }
    return placed(*EYE_AT, shapes[kind])


def _beak(singing: bool, colour: str, outline: dict) -> str:
    if singing:
        return svg.path("M14.5-5.5L21-2L14.5-2.5Z", fill=GOLD_DARK, **outline) + svg.path(
            "M14-9L22-9.5L14.5-5Z", fill=colour, **outline
        )
    return svg.path("M14.5-8.2L21.2-5.6L14.5-3.4Q13.3-5.8 14.5-8.2Z", fill=colour, **outline)


def wren(x, y, scale, pose=STANDING, plumage=DAYLIGHT, mirrored=False) -> str:
    # At play size the full outline would swallow the beak and the wing.
    outline = svg.outlined(min(OUTLINE / scale * 1.25, 1.6))
    fine = svg.outlined(min(OUTLINE / scale, 1))
    tail = svg.path(TAIL, fill=fade(plumage.back, plumage.wing), **outline) + line(TAIL_BARS, plumage.bars, 1)
    markings = clipped(
        "wren",
        svg.path(BODY),
        svg.path(BREAST, fill=fade(plumage.throat, plumage.belly)),
        svg.ellipse(7, -1.8, 3, 1.9, fill=plumage.cheek),
        svg.path(BROW, fill=plumage.throat, **pen(plumage.throat, 0.6)),
        line("M10 5l-.6 1.3M6.5 7.5l-.6 1.3M3 10.5l-.6 1.2", plumage.back, 0.7, opacity=0.6),
    )
    wing = (
        svg.path(WING, fill=fade(plumage.back, plumage.wing), **fine)
        + line("M-10.5 4.8Q-7 5-4.5 3.5M-9.5 1.5Q-7.5 1.6-6 .8", plumage.bars, 0.7)
        + "".join(svg.circle(*spot, 0.7, fill=plumage.throat) for spot in ((-3.4, -1.2), (-2, 0.8), (-1.9, 3.2)))
    )
    body = placed(
        0,
        -pose.lift,
        svg.group(tail, transform=f"rotate({pose.tail} -9 1)"),
        svg.path(BODY, fill=fade(plumage.crown, plumage.back)),
        markings,
        svg.path(BODY, fill="none", **outline),
        _beak(pose.singing, plumage.beak, fine),
        placed(*pose.shoulder, wing, turn=pose.wing, scale=pose.wingspan),
        eye(pose.eye, plumage) if pose.eye else "",
        turn=pose.lean,
    )
    return placed(x, y, line(pose.legs, INK, 2 if scale == 1 else 1.4), body, scale=scale, mirrored=mirrored)


def _frame(pose: Pose, plumage: Plumage) -> str:
    return picture(sizes.CHARACTER, wren(0, 0, 1, pose, plumage))


def pictures():
    return {
        f"{stem}_{number}": partial(_frame, pose, plumage)
        for stem, plumage in (("Cher_Ani", DAYLIGHT), ("Cher_Ani_Shadow", SILHOUETTE))
        for number, pose in ((1, STANDING), (3, STRIDING), (4, GATHERING))
    }
