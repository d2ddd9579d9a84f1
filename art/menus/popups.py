"""The popups' panels and scenes. Each leaves room where the game lays its buttons."""

import svg
from drawing import around, fade, glow, line, picture, placed, words
from palette import BARK, BARK_DARK, BARK_LIGHT, CREAM, GOLD, GOLD_LIGHT, HAZARD, HAZARD_DARK, INK, SUN

from . import icons
from .buttons import AMBER, GREEN, PURPLE
from .feather import down, feather, sparkle
from .panel import panel
from .scenery import NIGHTFALL, OVERCAST, moor, shadow
from .wren import CHEERING, DAZED, SINGING, STRIDING, wren


def _note(text: str, y, size=21) -> str:
    return words(text, 0, y, size, BARK)


def _rays(radius) -> str:
    wedge = svg.path(f"M0 0L{-radius * 0.13} {-radius}H{radius * 0.13}Z", fill="white")
    mask = svg.element("mask", around(12, wedge), id="rays")
    light = svg.circle(0, 0, radius, fill=glow(GOLD_LIGHT), mask="url(#rays)")
    return mask + light + svg.circle(0, 0, radius * 0.6, fill=glow(GOLD_LIGHT), opacity=0.7)


def _star(x, y, scale, turn) -> str:
    points = "M0-10L3-3.6L9.5-3L4.7 1.7L5.9 8.1L0 5L-5.9 8.1L-4.7 1.7L-9.5-3L-3-3.6Z"
    return placed(x, y, svg.path(points, fill=GOLD_LIGHT, **svg.outlined(1.8 / scale)), scale=scale, turn=turn)


def _failed() -> str:
    # The wren sits where the countdown ring, when there is one, goes round it.
    orbit = svg.ellipse(0, 0, 50, 12, fill="none", stroke=SUN, stroke_width=2.5, stroke_dasharray="26 9")
    stars = _star(-46, 3, 1, 10) + _star(14, 10, 1.2, -12) + _star(42, -9, 0.85, 25)
    dizziness = placed(-10, -38, orbit, stars, turn=-8)
    moult = down(98, -26, 0.6, 50) + down(-122, -44, 0.52, -60) + down(104, 78, 0.6, 100)
    scene = moor(470, 212, 82, shadow(-10, 82, 110), wren(-12, 28, 3, DAZED), dizziness, moult, light=OVERCAST)
    hint = _note("Lift to stop, and pick your moment", 183, 17)
    return panel("Level failed", PURPLE, 540, -208, 230, placed(0, -42, scene), hint, shift=7)


def _complete() -> str:
    glitter = [sparkle(*spot) for spot in ((-130, -55, 10), (110, -66, 12), (140, -10, 7), (-165, 0, 7), (5, -78, 7))]
    prize = placed(58, -8, _rays(170)) + feather(58, -8, 1.9, turn=14)
    scene = moor(650, 212, 82, prize, shadow(-52, 82, 70), wren(-52, 8, 2.8, CHEERING), *glitter)
    return panel("Level complete", GREEN, 720, -208, 192, placed(0, -42, scene))


def _settings() -> str:
    rows = [
        placed(-256, y, icon) + words(label, -224, y, 27, anchor="start")
        for label, icon, y in (("Sounds", icons.SPEAKER, -89), ("Music", icons.NOTES, -14))
    ]
    song = placed(-170, -42, icons.NOTES, scale=0.6, turn=12)
    scene = moor(560, 140, 50, wren(-214, 14, 1.8, SINGING), song, feather(205, 14, 1.1, turn=10), planted=False)
    return panel("Settings", GREEN, 630, -182, 216, *rows, placed(0, 112, scene))


def _claim() -> str:
    stars = [sparkle(*spot) for spot in ((-190, -84, 6), (60, -88, 5), (150, -66, 8), (196, -20, 4), (112, -96, 3))]
    scene = moor(450, 246, 104, *stars, wren(104, 74, 1.5, mirrored=True), light=NIGHTFALL)
    return panel("Your reward", AMBER, 520, -192, 240, placed(0, -8, scene))


def _skip_panel() -> str:
    invitation = _note("Flutter straight past this one?", -118, 24)
    way_out = _note("or press Esc to return to the levels", 206, 17)
    return panel("Skip level", AMBER, 540, -196, 244, invitation, way_out)


def _skip_scene() -> str:
    spikes = "M-48 68l12-38l12 28l12-42l12 40l12-40l12 42l12-28l12 38Z"
    thorns = svg.path(spikes, fill=fade(HAZARD, HAZARD_DARK), **svg.outlined()) + line(
        "M-39 54l3 3l3-3M-15 44l3 3l3-3M-15 54l3 3l3-3M9 44l3 3l3-3M9 54l3 3l3-3M33 54l3 3l3-3", CREAM, 2
    )
    flight = line("M-130 60Q-100-18-44-34M48-34Q98-22 120 14", INK, 3, stroke_dasharray="1 9")
    scene = moor(470, 180, 68, thorns, flight, wren(2, -36, 1.8, STRIDING), feather(134, 36, 0.95, turn=8))
    return picture((476, 186), scene)


def _nest() -> str:
    fan = ((-44, -26, 1.2, -48), (44, -26, 1.2, 36), (-22, -40, 1.4, -24), (24, -40, 1.4, 14), (0, -44, 1.6, -6))
    hoard = "".join(feather(*place) for place in fan)
    bowl = svg.path("M-68-14Q0-2 68-14Q70 32 20 34H-20Q-70 32-68-14Z", fill=fade(BARK_LIGHT, BARK), **svg.outlined())
    weave = line("M-60 2Q-20 20 30 8M-10 2Q30 6 62-4M-48 18Q0 32 50 16M8 17Q40 16 58 6", BARK_DARK, 2)
    straws = line("M-62-6Q-40 4-16 6M-36 17Q-16 22 4 21M28 0Q44-2 56-7", GOLD, 2)
    return placed(0, -34, _rays(150)) + hoard + bowl + weave + straws


def _shop() -> str:
    glitter = [sparkle(*spot) for spot in ((-20, -62, 8), (128, -48, 10), (140, 10, 6))]
    scene = moor(490, 210, 80, placed(48, 48, _nest()), shadow(-86, 80, 70), wren(-86, 34, 2.4), *glitter)
    use = _note("500 feathers skip a tricky level", 174)
    return panel("Feather shop", AMBER, 560, -232, 224, placed(0, 34, scene), use)


def pictures():
    return {
        "LF_Popup": _failed,
        "LCS_Popup": _complete,
        "SS_Popup": _settings,
        "Claim_Popup": _claim,
        "Claim_Ray": lambda: picture((240, 240), _rays(118)),
        "Skip_Level_Popup": _skip_panel,
        "Skip_SkipBtn": _skip_scene,
        "Shop_Popup": _shop,
    }
