"""Thorns. Each fills its deadly box, with teeth and stripes for those who cannot tell its colour."""

from functools import partial

import sizes
import svg
from drawing import around, clipped, line, picture, placed
from palette import CREAM, HAZARD, HAZARD_DARK, HAZARD_GLOW, OUTLINE

from .geometry import towards


def _toothed(width, height, tooth, pitch) -> list:
    """An upright bar whose teeth touch the box on all four sides."""
    x, y = (width - OUTLINE) / 2, (height - OUTLINE) / 2
    count = round(2 * y / pitch)
    flank = [(x - tooth * (step % 2), -y + y * step / count) for step in range(2 * count + 1)]
    points = max(2, round(2 * x / pitch))
    end = [(x - x * step / points, y - tooth * (step % 2)) for step in range(1, 2 * points)]
    half = flank + end
    return half + [(-across, -down) for across, down in half]


def _thorn(outline, width, height, *markings: str, stroke=OUTLINE) -> str:
    light = svg.mix(HAZARD, HAZARD_GLOW, 0.4)
    sheen = svg.linear_gradient("sheen", (0, svg.mix(HAZARD, HAZARD_DARK, 0.3)), (0.5, HAZARD), (1, light), x2=1, y2=0)
    body = svg.rect(-width / 2, -height / 2, width, height, fill="url(#sheen)")
    return sheen + clipped("thorn", svg.polygon(outline), body, *markings) + svg.polygon(
        outline, fill="none", **svg.outlined(stroke)
    )


def _chevrons(half_width, ys, weight) -> str:
    dip = half_width * 0.4
    return line("".join(f"M{-half_width} {y - dip}L0 {y + dip}L{half_width} {y - dip}" for y in ys), CREAM, weight)


def _bolt(y, radius) -> str:
    return svg.circle(0, y, radius, fill=HAZARD_DARK, **svg.outlined()) + svg.circle(0, y, radius * 0.4, fill=CREAM)


def _stake(size) -> str:
    width, height = size
    return picture(size, _thorn(_toothed(*size, 3.5, 11), *size, _chevrons(width / 6, _spaced(height, 11), 2)))


def _spaced(length, pitch) -> list[float]:
    count = round(length / pitch)
    return [(length - OUTLINE) * (step / count - 0.5) for step in range(1, count)]


def _spinner() -> str:
    length, width = sizes.SPINNING_HURDLE
    arm = _chevrons(3, [y for y in _spaced(length, 11.4) if y > 16], 2)
    bar = _thorn(_toothed(width, length, 3.5, 11.4), width, length, around(2, arm))
    return picture(sizes.SPINNING_HURDLE, placed(0, 0, bar, turn=-90), _bolt(0, 7.5))


def _pendulum_arm() -> str:
    size = width, height = sizes.PENDULUM_ARM
    groove = svg.rect(-10, 8 - height / 2, 20, height - 18, rx=10, fill=HAZARD_DARK)
    blade = _thorn(_toothed(*size, 6, 14), width, height, groove, _chevrons(5.5, range(-48, 66, 14), 3))
    return picture(size, blade, _bolt(13 - height / 2, 9))


def _falling_line() -> str:
    size = width, height = sizes.FALLING_LINE
    x, y = width / 2 - 0.75, height / 2 - 0.75
    flank = [point for top in range(0, 72, 12) for point in ((x, top - y), (x - 1.8, top + 12 - y))] + [(x, 72 - y)]
    outline = [*flank, (x, y - 9), (0, y), (-x, y - 9), *((-across, down) for across, down in flank[::-1]), (0, 3 - y)]
    return picture(size, _thorn(outline, *size, _chevrons(4, range(-33, 36, 12), 2), stroke=1.5))


def _burr() -> str:
    """Its spines reach into the corners of its square."""
    size = sizes.FALLING_HURDLE
    half = size[0] / 2 - 1
    spokes = [towards((0, 0), step * 15 + 15, 1) for step in range(24)]
    reaches = [(half / max(map(abs, spoke)), 11.5) for spoke in spokes]
    outline = [(x * reach[step % 2], y * reach[step % 2]) for step, ((x, y), reach) in enumerate(zip(spokes, reaches))]
    heart = svg.circle(0, 0, 7.5, fill=HAZARD_DARK) + line("M-3-3L3 3M3-3L-3 3", CREAM, 2.2)
    return picture(size, _thorn(outline, *size, heart))


def pictures():
    return {
        "Level_1_Hardles": partial(_stake, sizes.HURDLE),
        "Level_6Hardles": _spinner,
        "Hardles_15_2": _pendulum_arm,
        "Hardles_15_1": partial(_stake, sizes.PENDULUM_BLADE),
        "Levell21_Hardles_Line": _falling_line,
        "LVL_25_Hardles": _burr,
    }
