"""The game's colours: a bracken moor at golden hour."""

# One outline, everywhere.
INK = "#3b2a26"
OUTLINE = 2

# What kills. Nothing harmless may wear these.
HAZARD = "#f0283c"
HAZARD_DARK = "#9c1030"
HAZARD_GLOW = "#ff9a8c"

SKY_TOP = "#bcd9de"
SKY_MIDDLE = "#f6ead0"
SKY_LOW = "#fbd9a5"
SUN = "#fff6dc"

CREAM = "#fff6e0"
PARCHMENT = "#f3e2bc"
GOLD_LIGHT = "#ffe38a"
GOLD = "#f7bd3b"
GOLD_DARK = "#cf8a1d"

MOSS_LIGHT = "#a9c85c"
MOSS = "#6f9f45"
MOSS_DARK = "#3f6b3a"
PINE = "#27453b"
HEATHER = "#9a73b5"
DUSK = "#35304f"

BRACKEN = "#c47f3a"
BARK_LIGHT = "#b98a5a"
BARK = "#86583a"
BARK_DARK = "#5b3b2b"

SLATE_LIGHT = "#b9cddb"
SLATE = "#7690a8"
SLATE_DARK = "#4b6079"
WATER = "#3f8fa8"
SNOW = "#fdfcf8"
