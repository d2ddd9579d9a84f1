"""Wet slate: the one look of everything slippery."""

import math

import svg
from drawing import line
from palette import DUSK, INK, SLATE, SLATE_DARK, SLATE_LIGHT, SNOW, WATER

from .brush import glint, rounded, through
from .geometry import between, extent, heading, middle, moved, sides, towards, walk

SLAB_WIDTH, SLAB_HEIGHT = 58, 30
BEDDING_SLOPE = -0.22
OUTCROP_DEPTH = 64
OUTCROP_REACH = OUTCROP_DEPTH + SLAB_WIDTH / 2
JOINT = svg.mix(SLATE_DARK, DUSK, 0.55)
SHEEN = svg.mix(SLATE_LIGHT, SNOW, 0.45)


def _nearer_part(cell, seed, rival):
    """What is left of a convex cell once the rival has taken what lies nearer to it."""

    def lead(point):
        return math.dist(point, rival) ** 2 - math.dist(point, seed) ** 2

    kept = []
    for a, b in sides(cell):
        if lead(a) >= 0:
            kept.append(a)
        if lead(a) * lead(b) < 0:
            kept.append(between(a, b, lead(a) / (lead(a) - lead(b))))
    return kept


def slabs(rng, points, margin=0) -> list:
    """Flat, tilted polygons that pave the box around the points."""
    left, top, right, bottom = extent([(x, y - BEDDING_SLOPE * x) for x, y in points])
    seeds = [
        (column + row % 2 / 2 + rng.uniform(-0.38, 0.38), row + rng.uniform(-0.38, 0.38))
        for column in range(int((left - margin) // SLAB_WIDTH) - 1, int((right + margin) // SLAB_WIDTH) + 2)
        for row in range(int((top - margin) // SLAB_HEIGHT) - 1, int((bottom + margin) // SLAB_HEIGHT) + 3)
    ]
    paving = []
    for seed in seeds:
        cell = moved([(-1, -1), (1, -1), (1, 1), (-1, 1)], *seed)
        for rival in seeds:
            if 0 < math.dist(seed, rival) < 2.5:
                cell = _nearer_part(cell, seed, rival)
        paving.append([(u * SLAB_WIDTH, v * SLAB_HEIGHT + BEDDING_SLOPE * u * SLAB_WIDTH) for u, v in cell])
    return paving


def paved(rng, paving) -> str:
    joints = svg.path("".join(rounded(slab, 5) for slab in paving), fill=JOINT, stroke=JOINT, stroke_width=4)
    faces = []
    for slab in paving:
        centre = middle(slab)
        face = [towards(corner, heading(corner, centre), 1.3) for corner in slab]
        colour = svg.mix(SLATE, *rng.choice(((SLATE_LIGHT, 0.3), (SLATE_LIGHT, 0.1), (SLATE_DARK, 0.25), (WATER, 0.2))))
        top = extent(face)[1]
        lit = [(x, top + (y - top) * 0.8) for x, y in (between(corner, centre, 0.05) for corner in face)]
        faces.append(svg.path(rounded(face, 5), fill=svg.mix(colour, SLATE_DARK, 0.55)))
        faces.append(svg.path(rounded(lit, 5), fill=colour))
        for a, b in sides([between(corner, centre, 0.17) for corner in face]):
            if b[0] - a[0] > 16:
                faces.append(line(through([between(a, b, 0.12), between(a, b, 0.8)]), SHEEN, 2, opacity=0.5))
    return joints + "".join(faces)


def drip(x, y, size) -> str:
    return svg.path(f"M{x} {y}q{size * 1.9} {size * 3} 0 {size * 3.2}q{-size * 1.9} {-size * 0.2} 0 {-size * 3.2}Z",
                    fill=svg.mix(WATER, SHEEN, 0.55))


def outcrops(land) -> str:
    if not land.slides:
        return ""
    rng = land.random("outcrops")
    paving = slabs(rng, [point for slide in land.slides for point in slide], OUTCROP_DEPTH)
    near = [slab for slab in paving if land.distance_to_slate(middle(slab)) < OUTCROP_DEPTH]
    parts = [paved(rng, near)]
    for slide in land.slides:
        film = {"fill": "none", "stroke_linejoin": "round"}
        parts.append(svg.path(through(slide), stroke=INK, stroke_width=25, opacity=0.2, **film))
        parts.append(svg.path(through(slide), stroke=svg.mix(SLATE_LIGHT, WATER, 0.3), stroke_width=20, **film))
        parts.append(svg.path(through(slide), stroke=SHEEN, stroke_width=9, **film))
        for point, way in walk(slide, rng, 22, 38):
            start = towards(point, way + 90, 7)
            parts.append(line(through([start, towards(start, way, rng.uniform(4, 12))]), SNOW, 1.8))
            parts.append(drip(point[0], point[1] + rng.uniform(16, 34), 2.4))
    return "".join(parts)


def sparkles(land) -> str:
    rng = land.random("sparkles")
    return "".join(
        glint(x, y + 3, rng.uniform(6, 9), fill=SNOW)
        for slide in land.slides
        for (x, y), _ in walk(slide, rng, 44, 80)
    )
