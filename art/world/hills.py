"""One range of hills, with the sun on its right flanks and mist at its foot."""

import svg
from drawing import clipped, fade, line
from palette import DUSK, HEATHER

from .brush import lump, rounded, through
from .geometry import undulation
from .trees import puff

STEP = 6
SPUR = ((-16, 20), (20, 46), (-26, 74), (24, 130))


def _standing_stones(x, crest, colour) -> str:
    stones = []
    for offset, height, lean in ((-30, 11, -2), (-16, 18, -1), (0, 24, 1), (15, 16, 1), (28, 10, 2)):
        at, foot = x + offset, crest(x + offset)
        top = [(at - 3 + lean, foot - height), (at + 3 + lean, foot - height + 3)]
        shape = [(at - 5, foot + 6), *top, (at + 5, foot + 6)]
        stones.append(svg.path(rounded(shape, 2), fill=colour))
    return "".join(stones)


def _copse(rng, x, crest, size, colour) -> str:
    trees = []
    for _ in range(rng.randint(2, 4)):
        x += size * rng.uniform(1.1, 2)
        radius = size * rng.uniform(0.6, 1.1)
        trees.append(line(f"M{x} {crest(x) + 4}v{-radius - 4}", colour, size / 4))
        trees.append(puff(rng, x, crest(x) - radius * 1.15, radius, radius * 0.8, colour))
    return "".join(trees)


def _shaded_flanks(rng, ridge) -> str:
    """Path data: from each summit a spur zigzags down, and what lies left of it is turned from the sun."""
    flanks, valley = "", 0
    for index in range(1, len(ridge) - 1):
        before, (x, y), after = ridge[index - 1 : index + 2]
        if before[1] <= y > after[1]:
            valley = index
        elif before[1] >= y < after[1] and ridge[valley][1] - y > 10:
            spur = [(x + sway * rng.uniform(0.7, 1.3), y + drop) for sway, drop in SPUR]
            left, low = ridge[valley]
            above = [(left, low - 30), (x, y - 30), (x, y - 8)]
            flanks += rounded([*above, *spur, (left - 90, y + 150), (left - 60, low + 34), (left, low)], 12)
    return flanks


def hill_range(rng, size, light, index) -> str:
    width, height = size
    nearness = index / (len(light.ranges) - 1)
    level = height * (light.horizon + (0.88 - light.horizon) * nearness**1.2)
    swell = undulation(rng, 560 + 420 * nearness)

    def crest(x):
        return level + swell(x) * (52 - 18 * nearness)

    colour = light.ranges[index]
    shadow = svg.mix(colour, DUSK, 0.09)
    ridge = [(x, crest(x)) for x in range(-200, width + 200, STEP)]
    foot = [(width + 200, level + 190), (-200, level + 190)]
    slopes = [
        svg.polygon(ridge + foot, fill=fade(colour, svg.mix(colour, light.haze, 0.75 - 0.5 * nearness))),
        svg.linear_gradient(f"shadow{index}", (0.15, shadow), (0.9, shadow, 0)),
        svg.path(_shaded_flanks(rng, ridge), fill=f"url(#shadow{index})"),
        line(through(ridge), light.cloud, 4, opacity=0.3),
    ]
    summit = min(range(100, width - 100), key=crest)
    skyline = _standing_stones(summit, crest, shadow) if index == 1 else ""
    if index > 1 and light.wooded:
        for x in range(rng.randint(0, 200), width, 300):
            skyline += _copse(rng, x + rng.uniform(-70, 70), crest, 1 + 13 * nearness, shadow)
            heath = lump(rng, x + 150, crest(x + 150) + 26, 30 + 50 * nearness, 4 + 7 * nearness, 11, 0.4)
            slopes.append(svg.path(rounded(heath, 30), fill=HEATHER, opacity=0.16))
    return skyline + clipped(f"range{index}", svg.polygon(ridge + foot), *slopes)
