"""The far view behind everything: sky, sun, clouds and ranges of hills that fade into haze."""

from dataclasses import dataclass
from random import Random

import svg
from drawing import fade, glow, line, placed
from palette import SUN

from .brush import glint
from .geometry import Point, towards
from .hills import hill_range


@dataclass(frozen=True)
class Light:
    sky: tuple[str, str, str]  # zenith, middle, horizon
    ranges: tuple[str, ...]  # far to near
    haze: str
    cloud: str
    sun: Point  # in shares of the picture's width and height, as is the horizon
    horizon: float
    rays: float = 0
    stars: int = 0
    wooded: bool = True


def _sky(rng, width, height, light) -> str:
    stops = zip((0, 0.6, 1), light.sky)
    x, y = light.sun[0] * width, light.sun[1] * height
    stars = [
        glint(rng.uniform(0, width), rng.uniform(0, 0.42) * height, rng.uniform(1.5, 5), fill=SUN, opacity=0.6)
        for _ in range(light.stars)
    ]
    rays = [
        svg.polygon([(x, y), *(towards((x, y), way + edge, 1400) for edge in (0, rng.uniform(4, 9)))])
        for way in range(170, 370, 17)
    ]
    halos = [svg.circle(x, y, radius, fill=SUN, opacity=0.2) for radius in (62, 88)]
    return "".join((
        svg.linear_gradient("sky", *stops, gradientUnits="userSpaceOnUse", y2=(light.horizon + 0.06) * height),
        svg.rect(0, 0, width, height, fill="url(#sky)"),
        *stars,
        svg.group(*rays, fill=SUN, opacity=light.rays),
        svg.circle(x, y, 210, fill=glow(SUN), opacity=0.55),
        *halos,
        svg.circle(x, y, 43, fill=svg.mix(SUN, "#ffffff", 0.5)),
    ))


def _cloud(rng, x, y, length, light) -> str:
    billows, at = "", -length / 2
    for share, rise in ((0.17, 0.05), (0.24, 0.085), (0.3, -0.05), (0.17, -0.05), (0.12, -0.035)):
        step = share * length
        billows += f"a{step * 0.62} {step * rng.uniform(0.55, 0.68)} 0 0 1 {step} {-rise * length * 0.7}"
    body = svg.path(f"M{at} 0{billows}Z", fill=fade(light.cloud, svg.mix(light.cloud, light.sky[2], 0.5)))
    wisps = line(f"M{at - 22} 0H{-at + 30}M{at * 0.2} 12H{-at + 60}", svg.mix(light.cloud, light.sky[2], 0.5), 5)
    return placed(x, y, body, wisps, opacity=0.7, mirrored=rng.random() < 0.5)


def vista(size, light: Light, seed: str) -> str:
    width, height = size
    rng = Random(seed)
    places = ((0.13, 0.42, 190), (0.47, 0.6, 120), (0.66, 0.34, 150), (0.95, 0.52, 170))
    clouds = [_cloud(rng, x * width, y * light.horizon * height, length, light) for x, y, length in places]
    ranges = [hill_range(rng, size, light, index) for index in range(len(light.ranges))]
    return _sky(Random(seed), width, height, light) + "".join(clouds + ranges)
