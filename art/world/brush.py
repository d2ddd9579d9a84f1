"""The strokes that the moor is painted with. The origin is the picture's top left corner."""

import math
from itertools import pairwise

import svg
from drawing import picture, placed
from sizes import CANVAS

from .geometry import between, heading, sides, towards

WIDTH, HEIGHT = CANVAS


def sheet(size, *children: str) -> str:
    return picture(size, placed(-size[0] / 2, -size[1] / 2, *children))


def pair(point) -> str:
    return f"{point[0]:.1f} {point[1]:.1f}"


def through(points) -> str:
    """Path data for straight lines through the points."""
    return "M" + "L".join(map(pair, points))


def rounded(polygon, radius) -> str:
    """Path data for a polygon whose corners are worn off."""

    def short_of(corner, neighbour):
        return pair(between(corner, neighbour, min(0.5, radius / (math.dist(corner, neighbour) or 1))))

    bends = [f"{short_of(b, a)}Q{pair(b)} {short_of(b, c)}" for (a, b), (_, c) in sides(sides(polygon))]
    return "M" + "L".join(bends) + "Z"


def scallops(points, bulge) -> str:
    """Path data that goes on from the first point in lobes, which swell to the left of the way."""
    return "".join(
        f"Q{pair(towards(between(a, b, 0.5), heading(a, b) - 90, math.dist(a, b) * bulge))} {pair(b)}"
        for a, b in pairwise(points)
    )


def lump(rng, x, y, rx, ry, corners=7, unevenness=0.2) -> list:
    """An uneven polygon within an ellipse."""
    start = rng.uniform(0, 360)
    rim = (
        towards((0, 0), start + 360 * (corner + rng.uniform(-0.2, 0.2)) / corners, 1 - rng.uniform(0, unevenness))
        for corner in range(corners)
    )
    return [(x + across * rx, y + down * ry) for across, down in rim]


def tapered(points, first_width, last_width, **attributes) -> str:
    """A limb, root or blade along the points."""
    left, right = [], []
    for index, point in enumerate(points):
        way = heading(points[max(0, index - 1)], points[min(len(points) - 1, index + 1)])
        half = (first_width + (last_width - first_width) * index / (len(points) - 1)) / 2
        left.append(towards(point, way - 90, half))
        right.append(towards(point, way + 90, half))
    return svg.path(through(left + right[::-1]) + "Z", **attributes)


def wander(rng, start, way, length, waver=22, steps=8) -> list:
    """A crooked line that keeps roughly to its way."""
    points, astray = [start], 0
    for _ in range(steps):
        astray = astray * 0.6 + rng.uniform(-waver, waver)
        points.append(towards(points[-1], way + astray, length / steps))
    return points


def glint(x, y, size, **attributes) -> str:
    return placed(x, y, svg.path("M0-1Q.15-.15 1 0Q.15.15 0 1Q-.15.15-1 0Q-.15-.15 0-1Z", **attributes), scale=size)
