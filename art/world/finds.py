"""What lies buried: stones, fossils, and the burrows of those who sleep through it all."""

import math

import svg
from drawing import line, placed
from palette import BARK, BARK_LIGHT, BRACKEN, GOLD_DARK, HEATHER, INK, PARCHMENT

from . import shafts, soil
from .brush import HEIGHT, WIDTH, through
from .geometry import distance_to, towards
from .land import BANNER_HEIGHT
from .slate import OUTCROP_REACH

BONE = svg.mix(PARCHMENT, BARK, 0.35)
FUR = svg.mix(BRACKEN, BARK_LIGHT, 0.5)
SKIN = svg.mix(PARCHMENT, BRACKEN, 0.3)


def _ammonite() -> str:
    def coil(degrees, share=1.0):
        return towards((0, 0), degrees, 21 * share * 0.52 ** (degrees / 360))

    ribs = "".join(through([coil(degrees, 0.62), coil(degrees + 6, 0.94)]) for degrees in range(14, 640, 22))
    shell = svg.polygon([coil(degrees) for degrees in range(0, 361, 10)], fill=BONE)
    spiral = through([coil(degrees) for degrees in range(350, 1300, 12)])
    return svg.group(shell, line(spiral, BARK, 1.8), line(ribs, BARK, 1.2), opacity=0.8)


def _fish() -> str:
    ribs = "".join(f"M{x - 3} {-reach}Q{x + 4} 0 {x - 3} {reach}" for x, reach in ((8, 10), (1, 10), (-6, 8), (-13, 5)))
    ends = svg.path("M13-10Q27-8 31 0Q27 8 13 10Q16 0 13-10ZM-19 0L-31-9Q-27 0-31 9Z", fill=BONE)
    return svg.group(line("M-20 0H15" + ribs, BONE, 2.4), ends, svg.circle(22, -2, 2, fill=BARK), opacity=0.7)


def _pot() -> str:
    clay = svg.mix(BRACKEN, BARK, 0.35)
    body = svg.path("M-10-17H10L8-11Q20-5 17 7Q15 16 7 18H-7Q-15 16-17 7Q-20-5-8-11Z", fill=clay)
    return body + line("M-8-11H8M-15 3l5-5 5 5 5-5 5 5 5-5 5 5M-13 9H13", BONE, 1.6, opacity=0.7)


def _worm() -> str:
    body = "M-18 4Q-12-9-5 0T8 0T19-5"
    flesh = svg.mix(SKIN, HEATHER, 0.4)
    return line(body, INK, 9, opacity=0.2) + line(body, flesh, 5) + svg.circle(19, -5.5, 0.9, fill=INK)


def _burrow(*contents: str) -> str:
    chamber = "M-40 12Q-44-22-4-26Q40-28 42 10Q42 24 0 24Q-38 24-40 12Z"
    return (
        line(chamber, PARCHMENT, 6, opacity=0.14)
        + svg.path(chamber, fill=INK, opacity=0.78)
        + svg.path("M-34 17Q0 8 36 16Q30 23 0 23Q-28 23-34 17Z", fill=svg.mix(GOLD_DARK, BARK, 0.45))
        + "".join(contents)
    )


def _dormouse() -> str:
    return _burrow(
        svg.ellipse(-4, 3, 19, 14, fill=FUR),
        svg.path("M2 0Q14-8 26 10Q18 17 6 15Z", fill=FUR),
        svg.circle(8, -4, 5.5, fill=FUR) + svg.circle(8, -4, 3, fill=SKIN),
        line("M-21 7Q-22 19 6 17", svg.mix(FUR, BARK, 0.6), 5),
        line("M13 6q2.5 2.5 5 0", INK, 1.3) + svg.circle(26, 10, 1.8, fill=SKIN),
        line("M20-11h4l-4 4h4", PARCHMENT, 1.1, opacity=0.7),
    )


def _hedgehog() -> str:
    spines = [towards((-6, 16), 180 + 9 * index, 26 if index % 2 else 21) for index in range(21)]
    return _burrow(
        svg.polygon(spines, fill=svg.mix(BARK, BARK_LIGHT, 0.3)),
        svg.path("M8 1Q18 1 29 13Q20 18 4 16Q1 8 8 1Z", fill=SKIN),
        line("M12 9q2.5 2.5 5 0", INK, 1.3) + svg.circle(28, 13, 2.2, fill=BARK),
        line("M-18 8l-3-4M-10 1l-2-5M-2 2v-5M-8 11l-2-4", BONE, 1.3),
    )


def _larder() -> str:
    acorn = svg.ellipse(0, 1, 5.5, 7.5, fill=FUR) + svg.path("M-7-1Q-7-8-1-8V-11H1V-8Q7-8 7-1Z", fill=BARK)
    heap = ((-20, 10, -50), (-6, 10, 12), (8, 10, -14), (22, 10, 60), (-11, -3, -25), (5, -4, 30))
    return _burrow(*(placed(x, y, acorn, turn=turn) for x, y, turn in heap))


def buried(land) -> str:
    rng = land.random("finds")
    taken = []

    def room(radius, cover):
        """Yields one free place at least `cover` deep, or none if the ground is full."""
        for _ in range(60):
            point = rng.uniform(radius, WIDTH - radius), rng.uniform(0, HEIGHT - BANNER_HEIGHT - radius)
            if (
                land.depth(point) > radius + cover
                and land.distance_to_slate(point) > radius + OUTCROP_REACH
                and all(distance_to(axis, point) > radius + 30 for axis in shafts.axes(land))
                and all(math.dist(point, other) > (radius + reach) * 1.7 for other, reach in taken)
            ):
                taken.append((point, radius))
                yield point
                return

    burrow = rng.choice((_dormouse, _hedgehog, _larder))
    parts = [placed(*point, burrow(), mirrored=rng.random() < 0.5) for point in room(46, 40)]
    for relic in rng.sample((_ammonite, _fish, _pot, _worm), 2):
        parts += [placed(*point, relic(), turn=rng.uniform(-35, 35)) for point in room(32, 36)]
    for size in (24, 20, 18, 15, 14, 12, 11, 10, 9, 8, 8, 7, 7, 6, 6, 5, 5, 5):
        for x, y in room(size + 8, 26):
            colour = soil.stone_colour(land, y)
            parts.append(soil.stone(rng, x, y, size, colour))
            if size > 8:
                parts.append(soil.stone(rng, x + rng.choice((-1.3, 1.3)) * size, y + size / 2, size * 0.42, colour))
    return "".join(parts)
