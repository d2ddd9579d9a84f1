"""Reads the sources in ground/, from which both a level art's picture and its body are made.

All numbers are canvas points, y up. A source holds:

  season    which palette the landscape is painted in
  [[bank]]  ground that is solid from its `top` outline down to `base`. The outline runs left to
            right. A third number is the friction of the edge that starts at that point, and of the
            faces below it; a point with the same x as the next one starts a cliff.
            Where a moving tile comes up to a bank, bevel the bank over the tile's height: between two
            upright faces the wren would be pressed into the ground instead of out of the gap.
  [[rock]]  hanging, slippery rock: a convex polygon of `corners`

The other tables only guide the painter:

  [[shaft]] where a hazard passes through the ground: `from`, `to` and `width`. Its `shade`, 0 to 1,
            is how much it dims a hazard that is drawn behind the level art.
  [[tree]]  stands on the ground at `x`, with a `height` and a `kind`: birch, hawthorn or pine
  [[oak]]   stands at `x` and reaches a level limb out to the point `limb_to`, for hazards to hang from
  [[mown]]  between the two `x` only short grass grows, so that it hides nothing
  [[pool]]  the edge at `x` lies under water, so it has no turf. Edges behind the banner need no such hint.
"""

import tomllib
from dataclasses import dataclass
from itertools import pairwise
from pathlib import Path

SOURCES = Path(__file__).parent / "ground"

ROCK_FRICTION = 0.02
# At or below this the wren cannot stand on a slope, so the painter shows wet slate.
SLIPPERY_FRICTION = 0.2

Point = tuple[float, float]


@dataclass(frozen=True)
class Edge:
    """One stretch of a bank's top that is not a cliff."""

    left: Point
    right: Point
    friction: float

    @property
    def slippery(self) -> bool:
        return self.friction <= SLIPPERY_FRICTION


@dataclass(frozen=True)
class Bank:
    outline: list[Point]
    edges: list[Edge]
    base: float


@dataclass(frozen=True)
class Terrain:
    name: str
    season: str
    banks: list[Bank]
    rocks: list[list[Point]]
    source: dict


def _bank(table: dict) -> Bank:
    top = table["top"]
    edges = [Edge((a[0], a[1]), (b[0], b[1]), a[2]) for a, b in pairwise(top) if a[0] != b[0]]
    return Bank([(point[0], point[1]) for point in top], edges, table["base"])


def load(path: Path) -> Terrain:
    source = tomllib.loads(path.read_text())
    return Terrain(
        name=path.stem,
        season=source["season"],
        banks=[_bank(table) for table in source["bank"]],
        rocks=[[tuple(corner) for corner in table["corners"]] for table in source.get("rock", [])],
        source=source,
    )


def load_all() -> list[Terrain]:
    return [load(path) for path in sorted(SOURCES.glob("*.toml"))]
