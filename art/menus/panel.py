"""The board that every popup is made of: parchment in a wooden frame, under a titled ribbon."""

import svg
from drawing import box, fade, headline, line, picture, placed
from palette import BARK, BARK_LIGHT, BRACKEN, CREAM, INK, MOSS, MOSS_LIGHT, PARCHMENT
from plants import frond

FRAME = 13
# Room around the board for its shadow, and above it for the ribbon and its fronds.
MARGIN = 20
HEADROOM = 80


def _ribbon(title: str, colours) -> str:
    light, dark = colours
    half = 50 + 10.5 * len(title)
    end = (
        frond(half - 40, -8, 92, 34, BRACKEN, outlined=True)
        + frond(half - 10, -2, 100, 62, svg.mix(MOSS, MOSS_LIGHT, 0.4), curl=35, outlined=True)
        + svg.path(f"M{half - 24}-14h70l-18 28l18 28h-70Z", fill=svg.mix(dark, INK, 0.15), **svg.outlined())
        + svg.path(f"M{half} 30l-24 12v-14Z", fill=svg.mix(dark, INK, 0.6), **svg.outlined())
    )
    band = svg.path(f"M{-half}-32Q0-44 {half}-32V30Q0 20 {-half} 30Z", fill=fade(light, dark), **svg.outlined())
    shine = line(f"M{8 - half}-26Q0-37.5 {half - 8}-26", CREAM, 2, opacity=0.4)
    return end + placed(0, 0, end, mirrored=True) + band + shine + headline(title, 0, -7, 38)


def board(width, height, y=0) -> str:
    return (
        box(width + 8, height + 4, 38, y=y + 8, fill=INK, opacity=0.28)
        + box(width, height, 34, y=y, fill=fade(BARK_LIGHT, BARK), **svg.outlined())
        + box(width - 2 * FRAME, height - 2 * FRAME, 23, y=y, fill=fade(CREAM, PARCHMENT), **svg.outlined())
    )


def panel(title: str, colours, width, top, bottom, *content: str, shift=0) -> str:
    """`shift` moves the board sideways, to be centred under buttons that are not."""
    backing = board(width, bottom - top, (top + bottom) / 2)
    size = (width + 2 * MARGIN, 2 * max(HEADROOM - top, bottom + MARGIN))
    return picture(size, placed(shift, 0, backing, *content, placed(0, top + 4, _ribbon(title, colours))))
