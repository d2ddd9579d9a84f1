"""Plane geometry, y down. Polygons run clockwise on the screen."""

import math
from itertools import pairwise

Point = tuple[float, float]
Segment = tuple[Point, Point]


def between(a: Point, b: Point, share: float) -> Point:
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def towards(point: Point, degrees: float, distance: float) -> Point:
    """0 degrees is right and 90 is down."""
    angle = math.radians(degrees)
    return point[0] + distance * math.cos(angle), point[1] + distance * math.sin(angle)


def heading(a: Point, b: Point) -> float:
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def moved(points, dx, dy) -> list[Point]:
    return [(x + dx, y + dy) for x, y in points]


def sides(polygon) -> list[Segment]:
    return list(pairwise([*polygon, polygon[0]]))


def extent(points) -> tuple[float, float, float, float]:
    """Left, top, right, bottom."""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def middle(points) -> Point:
    xs, ys = zip(*points)
    return sum(xs) / len(xs), sum(ys) / len(ys)


def clockwise(polygon) -> list[Point]:
    return polygon if sum(a[0] * b[1] - b[0] * a[1] for a, b in sides(polygon)) > 0 else polygon[::-1]


def contains(polygon, point: Point) -> bool:
    x, y = point
    crossed = (a for a, b in sides(polygon) if (a[1] > y) != (b[1] > y) and x < _at_height(a, b, y))
    return sum(1 for _ in crossed) % 2 == 1


def _at_height(a: Point, b: Point, y: float) -> float:
    return between(a, b, (y - a[1]) / (b[1] - a[1]))[0]


def distance_to(segment: Segment, point: Point) -> float:
    a, b = segment
    share = ((point[0] - a[0]) * (b[0] - a[0]) + (point[1] - a[1]) * (b[1] - a[1])) / math.dist(a, b) ** 2
    return math.dist(point, between(a, b, min(1, max(0, share))))


def _meeting(segment: Segment, other: Segment) -> float | None:
    """How far along the segment the other one meets it."""
    (a, b), (c, d) = segment, other
    cross = (b[0] - a[0]) * (d[1] - c[1]) - (b[1] - a[1]) * (d[0] - c[0])
    if not cross:
        return None
    share = ((c[0] - a[0]) * (d[1] - c[1]) - (c[1] - a[1]) * (d[0] - c[0])) / cross
    return share if 0 < share < 1 and distance_to(other, between(a, b, share)) < 0.01 else None


def exposed_sides(polygons) -> list[Segment]:
    """The border of the polygons' union."""
    every_side = [side for polygon in polygons for side in sides(polygon) if side[0] != side[1]]
    exposed = []
    for side in every_side:
        cuts = sorted({0, 1, *(_meeting(side, other) or 0 for other in every_side)})
        ends = [tuple(round(value, 2) for value in between(*side, cut)) for cut in cuts]
        for a, b in pairwise(ends):
            outside = towards(between(a, b, 0.5), heading(a, b) - 90, 0.1)
            if a != b and (a, b) not in exposed and not any(contains(polygon, outside) for polygon in polygons):
                exposed.append((a, b))
    return exposed


def chains(segments) -> list[list[Point]]:
    """Joins segments end to start. A closed chain ends on its first point."""
    following = dict(segments)
    joined = []
    while following:
        chain = [next((start for start in following if start not in following.values()), next(iter(following)))]
        while chain[-1] in following:
            chain.append(following.pop(chain[-1]))
        joined.append(chain)
    return joined


def walk(points, rng, shortest, longest):
    """Yields (point, heading) at uneven steps along a line."""
    ahead = rng.uniform(0, shortest)
    for a, b in pairwise(points):
        length = math.dist(a, b)
        while ahead < length:
            yield between(a, b, ahead / length), heading(a, b)
            ahead += rng.uniform(shortest, longest)
        ahead -= length


def bezier(*controls: Point, steps=16) -> list[Point]:
    def at(points, share):
        return points[0] if len(points) == 1 else at([between(a, b, share) for a, b in pairwise(points)], share)

    return [at(controls, step / steps) for step in range(steps + 1)]


def undulation(rng, wavelength):
    """A smooth function of x between -1 and 1 that does not visibly repeat."""
    waves = [(weight, pace, rng.uniform(0, math.tau)) for weight, pace in ((0.62, 1), (0.27, 2.3), (0.11, 4.7))]
    return lambda x: sum(weight * math.sin(math.tau * pace * x / wavelength + phase) for weight, pace, phase in waves)
