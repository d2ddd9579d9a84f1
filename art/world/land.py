"""A terrain as the painter sees it: y down, with the banks merged into one mass."""

from itertools import pairwise
from random import Random

from terrain import Bank, Terrain

from .brush import HEIGHT, WIDTH, through
from .geometry import Point, chains, clockwise, contains, distance_to, exposed_sides, extent, sides
from .seasons import SEASONS

OVERSCAN = 60
BANNER_HEIGHT = 50
# Earth could not stand as a wall this thin and tall, so it is painted as stone.
PILLAR_WIDTH, PILLAR_HEIGHT = 70, 150


def flipped(point) -> Point:
    return point[0], HEIGHT - point[1]


def _past_canvas(point) -> Point:
    """Whatever reaches the right edge goes on beyond it, so that no outline shows there."""
    return (WIDTH + OVERSCAN, point[1]) if point[0] >= WIDTH else point


def _polygon(bank: Bank) -> list[Point]:
    top = [flipped(point) for point in bank.outline]
    if _past_canvas(top[-1]) != top[-1]:
        top.append(_past_canvas(top[-1]))
    base = HEIGHT - (bank.base or -OVERSCAN)
    return [*top, (top[-1][0], base), (top[0][0], base)]


def _is_pillar(bank: Bank) -> bool:
    left, top, right, bottom = extent(_polygon(bank))
    return bank.base > 0 and right - left < PILLAR_WIDTH and bottom - top > PILLAR_HEIGHT


def _is_adrift(bank: Bank, banks: list[Bank]) -> bool:
    def touches(one, other):
        return any(distance_to(side, corner) < 1 for side in sides(_polygon(one)) for corner in _polygon(other))

    return bank.base > 0 and not any(touches(bank, other) or touches(other, bank) for other in banks if other != bank)


def _loops(polygons) -> list[list[Point]]:
    return [chain[:-1] for chain in chains(exposed_sides(polygons))]


class Land:
    def __init__(self, terrain: Terrain):
        self.terrain = terrain
        self.season = SEASONS[terrain.season]

        crags = [bank for bank in terrain.banks if _is_pillar(bank) or _is_adrift(bank, terrain.banks)]
        self.masses = [_polygon(bank) for bank in terrain.banks if bank not in crags]
        rocks = [clockwise([_past_canvas(flipped(corner)) for corner in rock]) for rock in terrain.rocks]
        self.crags = _loops(rocks + [_polygon(bank) for bank in crags])

        self.faces = exposed_sides(self.masses)
        self.silhouette = "".join(through(loop) + "Z" for loop in _loops(self.masses))
        self.floors = [(a, b) for a, b in self.faces if a[0] < b[0]]
        self.ceilings = [(a, b) for a, b in self.faces if a[0] > b[0] and a[1] < HEIGHT]
        self.cliffs = [(a, b) for a, b in self.faces if a[0] == b[0] and 0 < a[0] < WIDTH]
        self.slides = chains(floor for floor in self.floors if self._is_slippery(floor))
        self.beds = [floor for floor in self.floors if self._is_under_water(floor)]
        self.lawns = chains(floor for floor in self.floors if not self._is_slippery(floor) and floor not in self.beds)

    def _is_under_water(self, floor) -> bool:
        (left, y), (right, _) = floor
        return y > HEIGHT - BANNER_HEIGHT or any(left <= pool["x"] < right for pool in self.hints("pool"))

    def _is_slippery(self, floor) -> bool:
        edges = [edge for bank in self.terrain.banks for edge in bank.edges if edge.slippery]
        return any(distance_to((flipped(edge.left), flipped(edge.right)), floor[0]) < 0.1
                   and min(floor[0][0], WIDTH - 1) < edge.right[0] for edge in edges)

    def random(self, purpose: str) -> Random:
        """Each layer has its own dice, so that a change to one leaves the others as they were."""
        return Random(f"{self.terrain.name} {purpose}")

    def hints(self, table: str) -> list[dict]:
        return self.terrain.source.get(table, [])

    def is_solid(self, point: Point) -> bool:
        return any(contains(mass, point) for mass in self.masses)

    def depth(self, point: Point) -> float:
        """How far the point is from the open air."""
        return min(distance_to(face, point) for face in self.faces) if self.is_solid(point) else 0

    def distance_to_slate(self, point: Point) -> float:
        return min((distance_to(edge, point) for slide in self.slides for edge in pairwise(slide)), default=WIDTH)

    def surface(self, x: float) -> float:
        """The y of the highest ground at x."""
        heights = (a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]) for a, b in self.floors if a[0] <= x <= b[0])
        return min(heights, default=HEIGHT)
