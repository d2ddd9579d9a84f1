#pragma once

#include "level/Level.h"

namespace brackenfold {

/// A bar that shuttles between two points for ever.
struct Hurdle {
    Vec2 at;
    Vec2 to;
    Seconds leg = 1s;
    double rotation = 0;
    /// The end of the way back, where that is not the start.
    std::optional<Vec2> back;
    Seconds delay = 0s;
    Vec2 scale{1, 1};
    int z = 0;
};

void addHurdle(Level& level, const Hurdle& hurdle);

} // namespace brackenfold
