"""How the palette moves through the year. Triples run from dark to light."""

from dataclasses import dataclass

from palette import (BARK, BARK_DARK, BARK_LIGHT, BRACKEN, CREAM, DUSK, GOLD, GOLD_DARK, GOLD_LIGHT, HEATHER, MOSS,
                     MOSS_DARK, MOSS_LIGHT, PINE, SLATE, SLATE_LIGHT, SNOW)
from svg import mix

Shades = tuple[str, str, str]


@dataclass(frozen=True)
class Season:
    turf: Shades
    grass: Shades
    fern: Shades
    leaves: Shades
    topsoil: str
    bedrock: str
    blossom: str
    flowers: tuple[str, ...]  # the names of drawings in flowers.py


_GREEN = (MOSS_DARK, MOSS, MOSS_LIGHT)
_FRESH = (mix(MOSS_DARK, MOSS, 0.5), mix(MOSS, MOSS_LIGHT, 0.45), mix(MOSS_LIGHT, GOLD_LIGHT, 0.4))
_STRAW = (mix(BARK, MOSS, 0.35), mix(GOLD_DARK, MOSS_LIGHT, 0.35), mix(GOLD, GOLD_LIGHT, 0.6))
_RUST = (mix(BARK, BRACKEN, 0.4), BRACKEN, mix(BRACKEN, GOLD, 0.65))
_WITHERED = (BARK, BARK_LIGHT, mix(BARK_LIGHT, CREAM, 0.45))

SEASONS = {
    "spring": Season(
        turf=_FRESH, grass=_FRESH, fern=_GREEN, leaves=_FRESH,
        topsoil=mix(BARK_LIGHT, BARK, 0.25), bedrock=mix(BARK_DARK, DUSK, 0.15),
        blossom=CREAM, flowers=("daisy", "daisy", "bluebell", "fiddlehead"),
    ),
    "summer": Season(
        turf=_GREEN, grass=_GREEN, fern=(mix(PINE, MOSS_DARK, 0.6), mix(MOSS_DARK, MOSS, 0.6), MOSS), leaves=_GREEN,
        topsoil=mix(BARK_LIGHT, BRACKEN, 0.45), bedrock=mix(BARK_DARK, BARK, 0.1),
        blossom=MOSS_LIGHT, flowers=("heath", "heath", "foxglove", "daisy"),
    ),
    "autumn": Season(
        turf=_STRAW, grass=_STRAW, fern=_RUST, leaves=_RUST,
        topsoil=mix(BARK, BRACKEN, 0.3), bedrock=mix(BARK_DARK, DUSK, 0.5),
        blossom=GOLD_LIGHT, flowers=("heath", "toadstools", "seed_heads"),
    ),
    "winter": Season(
        turf=(mix(SLATE_LIGHT, HEATHER, 0.25), mix(SNOW, SLATE_LIGHT, 0.2), SNOW), grass=_WITHERED, fern=_WITHERED,
        leaves=(PINE, mix(MOSS_DARK, SLATE, 0.35), SNOW),
        topsoil=mix(mix(BARK, BARK_LIGHT, 0.35), HEATHER, 0.25), bedrock=mix(DUSK, BARK_DARK, 0.25),
        blossom=SNOW, flowers=("seed_heads", "seed_heads", "snowdrop"),
    ),
}
