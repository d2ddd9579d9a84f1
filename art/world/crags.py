"""Stone that does not rest on the ground: it juts from a cliff, or hangs in the grip of an old bough."""

import math

import svg
from drawing import clipped, line, outlined_line, placed
from palette import BARK, BARK_LIGHT, DUSK, OUTLINE, SNOW

from . import slate
from .brush import HEIGHT, WIDTH, glint, rounded, tapered, through, wander
from .geometry import between, bezier, contains, extent, heading, moved, sides, towards, walk
from .soil import root
from .trees import foliage, puff

# The middles of the two gaps between the buttons and the label, where a bough may come down.
HUD_GAPS = (298, 748)
ONE_BOUGH_HOLDS = 260
LEAF = "M0 0Q-6-2-5-7Q-2-7 0-12Q2-7 5-7Q6-2 0 0Z"


def _weathered(rng, crag) -> str:
    """Path data that strays from the body only by what a player will not notice."""
    outline = []
    for a, b in sides(crag):
        length, way = math.dist(a, b), heading(a, b)
        chip = min(0.3, rng.uniform(5, 10) / length)
        knots = max(1, round(length / 22))
        for knot in range(knots + 1):
            point = between(a, b, chip + (1 - 2 * chip) * knot / knots)
            outline.append(towards(point, way - 90, rng.uniform(1, 4.5) if knot % 2 else rng.uniform(-2.5, 0)))
    return rounded(outline, 4)


def _ivy(rng, stem, season) -> str:
    return "".join(
        placed(*point, svg.path(LEAF, fill=rng.choice(season.leaves[:2] + season.grass[1:])),
               turn=way + rng.choice((20, 160)), scale=rng.uniform(0.8, 1.15))
        for point, way in walk(stem, rng, 5, 12)
    )


def _stone(rng, crag, name, season) -> str:
    outline = _weathered(rng, crag)
    shading = svg.path(outline, fill="none", stroke=DUSK, stroke_width=12, opacity=0.25, transform="translate(3 -3)")
    parts = [
        clipped(name, svg.path(outline), slate.paved(rng, slate.slabs(rng, crag)), shading),
        svg.path(outline, fill="none", **svg.outlined()),
    ]
    for a, b in sides(crag):
        if a[0] > b[0]:
            for (x, y), _ in walk((a, b), rng, 14, 30):
                parts.append(slate.drip(x, y + rng.uniform(4, 14), 2.2) if rng.random() < 0.5
                             else root(rng, (x, y), 90, rng.uniform(10, 20), 2.5, season.turf[0]))
        elif a[0] == b[0]:
            parts += [glint(*towards(at, way + 90, 7), 6, fill=SNOW) for at, way in walk((a, b), rng, 70, 150)]
    return "".join(parts)


def _moss_cap(rng, crag, season) -> str:
    left, top, right, _ = extent(crag)
    ridge = [(left + 8, top + 5), (right - 4, top + 5)]
    trails = [wander(rng, point, 90, rng.uniform(30, 90), 14) for point, _ in walk(ridge, rng, 22, 50)]
    ivy = "".join(line(through(trail), season.leaves[0], 1.5) + _ivy(rng, trail, season) for trail in trails)
    cushions = [point for point, _ in walk([(left + 2, top + 5), ridge[1]], rng, 9, 16)]
    dark, main, light = (
        [puff(rng, x, y + drop + rng.uniform(-2, 2), 14, size, colour) for x, y in cushions]
        for colour, drop, size in zip(season.turf, (6, 0, -3), (10, 8, 4))
    )
    return ivy + svg.group(*dark, *main, **svg.outlined(2 * OUTLINE)) + "".join(dark + main + light)


def _lashings(rng, crag, season) -> str:
    """Roots that wind down the stone from the bough."""
    left, top, right, bottom = extent(crag)
    strands = max(1, round((right - left) / 110))
    width = (right - left) / strands
    parts = []
    for strand in range(strands):
        centre = left + width * (strand + 0.5)
        for side in (-1, 1):
            pace = rng.uniform(24, 32) + width / 8
            drops = range(4, round(bottom - top), 5)
            coil = [(centre + side * math.cos(drop / pace) * width * 0.46, top + drop) for drop in drops]
            held = next((index for index, point in enumerate(coil) if not contains(crag, point)), len(coil))
            coil = coil[: max(2, round(held * rng.uniform(0.7, 0.95)))]
            parts += [tapered(coil, 9, 2.5, fill=BARK, **svg.outlined(1.5)), tapered(coil, 3, 0.5, fill=BARK_LIGHT)]
            parts.append(_ivy(rng, coil[len(coil) // 3 : len(coil) // 2], season))
    return "".join(parts)


def _bough(rng, left, right, top, gap, season) -> str:
    way = 1 if (left + right) / 2 > gap else -1
    near, far = (left, right) if way > 0 else (right, left)
    start = gap - way * 62
    elbow = start + way * max(80, (near - start) * way)
    tip = elbow + way * max(50, (far - elbow) * way + 26)
    spine = bezier((start - way * 14, -24), (start, top * 0.6), (start + way * 30, top + 4), (elbow, top + 3))
    spine += bezier(spine[-1], (elbow + way * 24, top + 2), (tip - way * 20, top + 2), (tip, top + 12), steps=10)[1:]
    twig = bezier(spine[6], (gap, 44), (gap + way * 40, 16))
    crowns = ((-54, 10, 44), (54, 16, 42), (0, 4, 52))
    return (
        outlined_line(through(twig), BARK, 6)
        + tapered(spine, 40, 10, fill=BARK, **svg.outlined())
        + tapered(moved(spine, way * 2, -3), 9, 1.5, fill=BARK_LIGHT)
        + _ivy(rng, moved(spine[8:], 0, 8), season)
        + foliage(rng, tip, top + 12, 24, season)
        + "".join(foliage(rng, gap + dx, y, size, season) for dx, y, size in crowns)
    )


def _hanging(rng, crag, season) -> str:
    left, _, right, _ = extent(crag)
    gaps = sorted(HUD_GAPS, key=lambda x: abs(x - (left + right) / 2))[: 2 if right - left > ONE_BOUGH_HOLDS else 1]
    share = (right - left) / len(gaps)
    spans = [(left + share * index, left + share * (index + 1)) for index in range(len(gaps))]
    boughs = (_bough(rng, *span, extent(crag)[1], gap, season) for span, gap in zip(spans, sorted(gaps)))
    return _lashings(rng, crag, season) + "".join(boughs)


def _juts_from_edge(crag) -> bool:
    return extent(crag)[2] >= WIDTH


def buttresses(land) -> str:
    """The cliff, set back in the haze, from which a crag on the canvas's edge juts."""
    rng = land.random("buttresses")
    parts = []
    for index, crag in enumerate(filter(_juts_from_edge, land.crags)):
        left, _, right, bottom = extent(crag)
        waist = left + (WIDTH - left) * 0.7
        flank = bezier((left + 8, bottom - 10), (waist, bottom + 50), (waist, bottom + 160), (left, HEIGHT), steps=12)
        cliff = [(x + rng.uniform(-6, 6), y) for x, y in flank] + [(right, HEIGHT), (right, bottom - 10)]
        face = clipped(f"buttress{index}", svg.path(rounded(cliff, 5)), slate.paved(rng, slate.slabs(rng, cliff)))
        parts.append(svg.group(face, opacity=0.36))
    return "".join(parts)


def crags(land) -> str:
    rng = land.random("crags")
    parts = []
    for index, crag in enumerate(land.crags):
        parts.append(_stone(rng, crag, f"crag{index}", land.season))
        dress = _moss_cap if _juts_from_edge(crag) else _hanging
        parts.append(dress(rng, crag, land.season))
    return "".join(parts)
