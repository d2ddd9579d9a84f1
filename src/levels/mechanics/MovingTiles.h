#pragma once

#include "level/Level.h"

namespace brackenfold {

struct Tile {
    const char* picture = "";
    Vec2 at;
    /// Points a second, on the way out.
    Vec2 speed;
    double speedLimit = 100'000;
};

/// Platforms that drift to and fro and carry the character. They collide with everything, so no tile's path may
/// touch a hazard or a portal: it would push it away.
class MovingTiles {
public:
    /// `leg` is how long they keep one direction.
    MovingTiles(Level& level, std::chrono::seconds leg) : level(level), leg(leg) {}

    void add(const Tile& tile);
    /// Starts counting the seconds to the first turn.
    void startClock() { clock.every(1s); }
    /// A step of the per-frame check. Without it the tiles keep their last velocity.
    void drive();

private:
    struct Drifting {
        Body* body = nullptr;
        Vec2 speed;
    };

    void TimeMethod() { sinceStart = (sinceStart + 1s) % (2 * leg); }

    Level& level;
    std::chrono::seconds leg;
    std::chrono::seconds sinceStart{};
    std::vector<Drifting> tiles;
    Timer clock = level.timer([this] { TimeMethod(); });
};

} // namespace brackenfold
