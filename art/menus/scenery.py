"""A window on the moor, in which the panels stage their little scenes."""

import math
from dataclasses import dataclass

import svg
from drawing import box, clipped, fade, glow, placed
from palette import (BARK, BRACKEN, DUSK, GOLD, HEATHER, INK, MOSS, MOSS_DARK, MOSS_LIGHT, PINE, SKY_LOW, SKY_MIDDLE,
                     SKY_TOP, SLATE, SLATE_LIGHT, SUN)
from plants import fern, heather, tuft


@dataclass(frozen=True)
class Light:
    zenith: str
    horizon: str
    far_hills: str
    near_hills: str
    turf: tuple[str, str]
    sun: bool = False


GOLDEN_HOUR = Light(
    svg.mix(SKY_TOP, SKY_MIDDLE, 0.15), SKY_LOW, svg.mix(HEATHER, SKY_LOW, 0.55), svg.mix(MOSS, SKY_LOW, 0.45),
    (MOSS_LIGHT, MOSS), sun=True,
)
OVERCAST = Light(
    svg.mix(SLATE, HEATHER, 0.35), SKY_MIDDLE, svg.mix(HEATHER, SLATE_LIGHT, 0.6),
    svg.mix(MOSS_DARK, SLATE_LIGHT, 0.55), (svg.mix(MOSS_LIGHT, MOSS, 0.5), MOSS_DARK),
)
NIGHTFALL = Light(
    DUSK, svg.mix(DUSK, HEATHER, 0.7), svg.mix(DUSK, HEATHER, 0.22), svg.mix(MOSS_DARK, HEATHER, 0.3), (MOSS_DARK, PINE)
)


def _hills(width, foot, height, wavelength, phase, colour) -> str:
    def crest(x):
        angle = 2 * math.pi * x / wavelength + phase
        return foot - height * (0.7 + 0.24 * math.sin(angle) + 0.08 * math.sin(2.3 * angle + 1))

    half = width // 2 + 4
    return svg.polygon([(-half, foot), *((x, crest(x)) for x in range(-half, half + 4, 4)), (half, foot)], fill=colour)


def _verges(width, ground) -> str:
    edge = width / 2
    autumn = (BARK, BRACKEN, svg.mix(BRACKEN, GOLD, 0.5))
    return (
        fern(-edge + 30, ground + 4, 92)
        + placed(edge - 28, ground + 4, fern(0, 0, 84, autumn), mirrored=True)
        + heather(-edge + 88, ground + 2, 30)
        + heather(edge - 84, ground + 2, 26)
        + tuft(-edge + 122, ground)
        + tuft(edge - 116, ground)
    )


def moor(width, height, ground, *actors: str, light=GOLDEN_HOUR, radius=16, planted=True) -> str:
    """The turf lies at y = `ground`; the actors are drawn over everything but the frame."""
    sun = svg.circle(0, 0, 90, fill=glow(SUN)) + svg.circle(0, 0, 24, fill=SUN)
    view = clipped(
        "window",
        box(width, height, radius),
        svg.rect(-width / 2, -height / 2, width, height / 2 + ground, fill=fade(light.zenith, light.horizon)),
        placed(width * 0.27, ground - 72, sun) if light.sun else "",
        _hills(width, ground, 78, 330, 4.2, light.far_hills),
        _hills(width, ground, 42, 270, 1.2, light.near_hills),
        _verges(width, ground) if planted else "",
        svg.rect(-width, ground, 2 * width, height / 2 - ground + 4, fill=fade(*light.turf), **svg.outlined()),
        *actors,
    )
    return view + box(width, height, radius, fill="none", **svg.outlined())


def shadow(x, ground, width) -> str:
    return svg.ellipse(x, ground + 6, width / 2, 4, fill=INK, opacity=0.2)
