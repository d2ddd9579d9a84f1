#pragma once

#include "level/Level.h"

namespace brackenfold {

/// A bar that turns clockwise about its middle.
struct SpinningHurdle {
    Vec2 at;
    Seconds twoTurns = 10s;
    double rotation = 0;
    Vec2 scale{1, 1};
    const char* picture = "Level_6Hardles.png";
};

void addSpinningHurdle(Level& level, const SpinningHurdle& hurdle);

/// The harmless mount under a spinning hurdle.
void addClamp(Level& level, Vec2 at);

} // namespace brackenfold
