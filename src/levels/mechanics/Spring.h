#pragma once

#include "levels/mechanics/HaltMarkers.h"

namespace brackenfold {

struct Jump {
    /// Where the spring lies.
    Vec2 from;
    Vec2 to;
    bool springMoves = true;
};

/// Works once: takes the character out of the player's hands and throws it onto a ledge. It also spends the level's
/// first halt marker.
class Spring {
public:
    Spring(Level& level, HaltMarkers& markers) : level(level), markers(markers) {}

    void add(const Jump& planned);
    /// A step of the per-frame check.
    void test();

private:
    void trigger();
    void GravitySet() { level.world.gravity = {0, level.setup.gravity}; }

    Level& level;
    HaltMarkers& markers;
    Jump jump;
    Sprite* pad = nullptr;
    bool used = false;
};

} // namespace brackenfold
