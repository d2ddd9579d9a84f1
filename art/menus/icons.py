"""The signs on buttons, about 30 across and centred on the origin."""

import svg
from drawing import around, box, fade, line, outlined_line, pen
from palette import BARK_DARK, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, OUTLINE

from .feather import feather


def _solid(*shapes: str, colour=CREAM) -> str:
    """Shapes merged under one outline, their corners rounded."""
    return svg.group(*shapes, **svg.outlined(2 + 2 * OUTLINE)) + svg.group(*shapes, fill=colour, **pen(colour, 2))


BACK = line("M-1-10L-12 0L-1 10M-11 0H13", BARK_DARK, 6.5)
TICK = outlined_line("M-11 1L-4 9L11-9", CREAM, 5.5)
PLUS = line("M-7.5 0H7.5M0-7V7", CREAM, 5)
HOME = _solid(svg.path("M0-13L14 0H10V12H4.5V2H-4.5V12H-10V0H-14Z"))
PLAY = _solid(svg.path("M-8-12L12 0L-8 12Z"))
SKIP = _solid(svg.path("M-13-10L0 0L-13 10ZM1-10L14 0L1 10Z"))
REPLAY = _solid(
    svg.path("M11 6A12.5 12.5 0 1 1 8-9.5L12-13V-1.5H.5L5.5-6.8A9 9 0 1 0 8 4.2Z"),
)
VIDEO = _solid(box(32, 22, 4)) + svg.path("M-4-6L6 0L-4 6Z", fill=INK, **svg.outlined())
GAMES = (
    _solid(svg.path("M-9-9H9Q15-9 17 5Q18 11 13 11Q10 11 6 5H-6Q-10 11-13 11Q-18 11-17 5Q-15-9-9-9Z"))
    + line("M-11.5-2h7M-8-5.5v7", INK, 2.2)
    + svg.circle(6, -0.5, 1.9, fill=INK)
    + svg.circle(10.5, -3.8, 1.9, fill=INK)
)
SPEAKER = _solid(svg.path("M-13-4H-8L0-11V11L-8 4H-13Z"), colour=GOLD) + line("M7-5Q10 0 7 5M12-9Q18 0 12 9", INK, 2.4)
NOTES = _solid(
    svg.path("M-5 8V-9L11-12V5H10V-8L-4-5V8Z"),
    svg.ellipse(-8.5, 8.5, 4, 3.2),
    svg.ellipse(6.5, 5.5, 4, 3.2),
    colour=GOLD,
)
SHOP = (
    feather(-6, -9, 0.42, turn=-28)
    + feather(6, -10, 0.46, turn=16)
    + svg.path("M-16-1H16L12.5 14Q12 16 10 16H-10Q-12 16-12.5 14Z", fill=CREAM, **svg.outlined())
    + line("M-6.5 6l.5 6M0 6v6M6.5 6l-.5 6", INK, 1.8)
    + box(36, 6, 3, y=-1, fill=CREAM, **svg.outlined())
)


def padlock(colour: str, keyhole: str) -> str:
    return (
        line("M-8-3V-9A8 8 0 0 1 8-9V-3", colour, 4.5)
        + box(28, 22, 5, y=6, fill=colour)
        + svg.circle(0, 4, 3.2, fill=keyhole)
        + line("M0 5V11", keyhole, 2.8)
    )


def gear() -> str:
    wheel = svg.circle(0, 0, 21) + around(8, svg.path("M-6-18L-4.2-27H4.2L6-18Z"))
    return (
        svg.group(wheel, **svg.outlined(3 + 2 * OUTLINE))
        + svg.group(wheel, fill=GOLD, **pen(GOLD, 3))
        + svg.circle(0, 0, 16, fill=fade(GOLD_LIGHT, GOLD), **pen(GOLD_DARK, 1.5))
        + svg.circle(0, 0, 8, fill=CREAM, **svg.outlined())
    )
