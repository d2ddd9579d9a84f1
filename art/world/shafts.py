"""Timbered shafts where a hazard passes through the ground. They are see-through, as it may be drawn behind."""

import svg
from drawing import line
from palette import BARK, BARK_LIGHT, INK

from .brush import HEIGHT, WIDTH, through
from .geometry import Segment
from .land import flipped

GLOOM = svg.mix(INK, "#000000", 0.45)
USUAL_SHADE = 0.76


def _axis(shaft) -> Segment:
    return flipped(shaft["from"]), flipped(shaft["to"])


def axes(land) -> list[Segment]:
    return [_axis(shaft) for shaft in land.hints("shaft")]


def _bore(shaft, colour, wider=0, **attributes) -> str:
    return line(through(_axis(shaft)), colour, shaft["width"] + wider, **attributes)


def _grating(land, shaft) -> str:
    """Logs across a shaft's mouth show that the wren cannot fall in."""
    (x, _), (end_x, _) = _axis(shaft)
    if x != end_x:
        return ""
    count = shaft["width"] // 9 + 2
    xs = (x + 9 * (index - (count - 1) / 2) for index in range(count))
    return "".join(
        svg.circle(at, land.surface(at) + 5, 4.5, fill=BARK_LIGHT, **svg.outlined(1.5))
        + svg.circle(at, land.surface(at) + 5, 1.3, fill=BARK)
        for at in xs
    )


def dug_into(land, *ground: str) -> str:
    shafts = land.hints("shaft")
    linings = [_bore(shaft, colour, wider) for colour, wider in ((INK, 13), (BARK, 10), (INK, 3)) for shaft in shafts]
    bores = [_bore(shaft, "black") for shaft in shafts]
    return (
        svg.element("mask", svg.rect(0, 0, WIDTH, HEIGHT, fill="white"), *bores, id="shafts")
        + svg.group(*ground, *linings, mask="url(#shafts)")
        + "".join(_bore(shaft, GLOOM, 1, opacity=shaft.get("shade", USUAL_SHADE)) for shaft in shafts)
        + "".join(_grating(land, shaft) for shaft in shafts)
    )
