"""The cut face of the ground: strata, stony cliffs and roots."""

import svg
from drawing import line
from palette import CREAM, GOLD_LIGHT, INK, PARCHMENT

from .brush import HEIGHT, WIDTH, lump, rounded, tapered, through, wander
from .geometry import moved, towards, undulation, walk

# Each stratum's depth, and how far its colour has gone from topsoil to bedrock.
STRATA = ((58, 0.2), (112, 0.4), (128, 0.24), (186, 0.55), (262, 0.74), (276, 0.6), (340, 0.86), (440, 1))


def shade(land, share) -> str:
    return svg.mix(land.season.topsoil, land.season.bedrock, share)


def strata(land) -> str:
    """They follow the surface from afar, so cliffs cut through them."""
    rng = land.random("strata")
    xs = range(-8, WIDTH + 16, 8)
    heights = [land.surface(min(max(x, 0), WIDTH)) for x in xs]
    highest = min(heights)
    trend = [min(height, highest + 130 + (height - highest) * 0.25) for height in heights]
    for _ in range(160):
        trend = [(a + b + c) / 3 for a, b, c in zip([trend[0], *trend], trend, [*trend[1:], trend[-1]])]

    fold = undulation(rng, 560)
    layers = [svg.rect(0, 0, WIDTH, HEIGHT, fill=shade(land, 0))]
    for depth, share in STRATA:
        ripple = undulation(rng, 300)
        top = [(x, y + depth + fold(x + depth) * (8 + depth / 14) + ripple(x) * 7) for x, y in zip(xs, trend)]
        layers.append(svg.polygon([*top, (WIDTH + 8, 2 * HEIGHT), (-8, 2 * HEIGHT)], fill=shade(land, share)))
        for (x, y), way in walk(top, rng, 14, 70):
            start = (x, y + rng.uniform(9, 34))
            grain = through([start, towards(start, way, rng.choice((0.5, 0.5, 5, 14)))])
            layers.append(line(grain, rng.choice((INK, PARCHMENT)), rng.uniform(2, 3.5), opacity=0.13))
    return "".join(layers)


def stone(rng, x, y, size, colour) -> str:
    shape = lump(rng, x, y, size * rng.uniform(1, 1.35), size * rng.uniform(0.7, 0.9))
    crown = [(x + (px - x) * 0.68 + size * 0.12, y + (py - y) * 0.5 - size * 0.25) for px, py in shape]
    return (
        svg.path(rounded(moved(shape, -1, 1.5 + size / 10), size / 3), fill=INK, opacity=0.3)
        + svg.path(rounded(shape, size / 3), fill=svg.mix(colour, INK, 0.1))
        + svg.path(rounded(crown, size / 3), fill=CREAM, opacity=0.16)
    )


def stone_colour(land, y) -> str:
    """Duller with depth, so that the eye stays on the surface."""
    return svg.mix(shade(land, round(min(1, max(0, y / HEIGHT * 1.6 - 0.6)), 1)), "#c9bfb8", 0.34)


def cliff_faces(land) -> str:
    """The sun is on the right: it warms the cliffs that face it, and the others lie in shade."""
    rng = land.random("cliffs")
    parts = []
    for face in land.cliffs + land.ceilings:
        for point, way in walk(face, rng, 17, 32):
            x, y = towards(point, way + 90, rng.uniform(3, 11))
            parts.append(stone(rng, x, y, rng.uniform(12, 23), stone_colour(land, y)))
            if rng.random() < 0.4:
                x, y = towards(point, way + 90, rng.uniform(34, 46))
                parts.append(stone(rng, x, y, rng.uniform(3, 8), stone_colour(land, y)))
        sunlit = face[0][1] < face[1][1]
        parts.append(line(through(face), GOLD_LIGHT if sunlit else INK, 9, opacity=0.25))
    return "".join(parts)


def root(rng, start, way, length, width, colour) -> str:
    points = wander(rng, start, way, length)
    forks = rng.sample(points[2:6], 2) if length > 22 else []
    return tapered(points, width, 0.5, fill=colour) + "".join(
        root(rng, fork, way + side * rng.uniform(30, 55), length * 0.45, width * 0.5, colour)
        for fork, side in zip(forks, (-1, 1))
    )


def roots(land) -> str:
    rng = land.random("roots")
    colour = svg.mix(land.season.topsoil, PARCHMENT, 0.4)
    return "".join(
        root(rng, (x, y + 12), 90, rng.uniform(26, 74), 3.4, colour)
        for lawn in land.lawns
        for (x, y), _ in walk(lawn, rng, 40, 130)
    )


def dangling_roots(land) -> str:
    rng = land.random("dangling roots")
    return "".join(
        root(rng, point, 90, rng.uniform(10, 30), 3, shade(land, 0.7))
        for ceiling in land.ceilings
        for point, _ in walk(ceiling, rng, 10, 30)
    )
