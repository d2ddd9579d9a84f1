#pragma once

#include "level/Level.h"

namespace brackenfold {

/// The hazards without a body that a level's timers send across it. Each is deadly for exactly as long as its
/// journey lasts, and is then removed.
class SpawnedHazards {
public:
    explicit SpawnedHazards(Level& level) : level(level) {}

    /// Stands at `from` for the delay, then travels.
    void spawn(const std::string& picture, Vec2 from, Vec2 to, Seconds travel, Seconds delay = 0s);
    /// A step of the per-frame check.
    void killOnOverlap();

private:
    Level& level;
    std::vector<const Sprite*> inPlay;
};

} // namespace brackenfold
