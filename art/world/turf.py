"""The band of turf, or snow, on every edge that the wren can stand on."""

import math

import svg
from drawing import line
from palette import INK

from .brush import pair, scallops, through
from .geometry import moved, walk

THICKNESS = 17


def _band(land, lawn, rng, thickness, lobe) -> str:
    """Path data. The band droops over a cliff's lip, and thins out against a wall or slate."""
    lips = {min(cliff, key=lambda point: point[1]) for cliff in land.cliffs}

    def below(point, way):
        reach = thickness / max(0.45, math.cos(math.radians(way))) * rng.uniform(0.88, 1.12)
        for end in (lawn[0], lawn[-1]):
            gap = math.dist(point, end)
            reach *= 1 + 0.9 * math.exp(-gap / 14) if end in lips else min(1, 0.3 + gap / 26)
        return point[0], point[1] + reach

    hem = [below(lawn[0], 0), *(below(*step) for step in walk(lawn, rng, lobe, lobe * 1.9)), below(lawn[-1], 0)][::-1]
    return f"{through(lawn)}L{pair(hem[0])}{scallops(hem, 0.42)}Z"


def turf(land) -> str:
    rng = land.random("turf")
    dark, main, light = land.season.turf
    parts = []
    for lawn in land.lawns:
        under = _band(land, lawn, rng, THICKNESS + 4, 11)
        parts += [
            svg.path(under, fill=INK, opacity=0.22, transform="translate(0 5)"),
            svg.path(under, fill=dark),
            svg.path(_band(land, lawn, rng, THICKNESS - 4, 9), fill=main),
            svg.path(_band(land, lawn, rng, 5, 6), fill=light),
        ]
        for point, _ in walk(lawn, rng, 18, 50):
            parts.append(line(through(moved([point], 0, 10)) + "l1 3m3-3l-1 3", dark, 1.2, opacity=0.6))
    return "".join(parts)
