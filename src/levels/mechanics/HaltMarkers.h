#pragma once

#include "level/Level.h"

namespace brackenfold {

struct HaltMarkerOptions {
    /// The world's gravity from the hit on.
    std::optional<double> gravity;
    bool visible = false;
};

/// Unseen spots that each stop a run once, finger down or not.
class HaltMarkers {
public:
    explicit HaltMarkers(Level& level) : level(level) {}

    void add(Vec2 at, const HaltMarkerOptions& options = {});

    /// A step of the per-frame check. True if any marker was hit.
    bool testEach();
    /// The same, but one hit a frame at most.
    bool testUntilHit();

    void spendFirst() { markers.at(0).sprite->position = farPoint; }

private:
    /// Its place is its state: a spent one lies at the far point.
    struct Marker {
        Sprite* sprite = nullptr;
        std::optional<double> gravity;
    };

    bool test(const Marker& marker);

    Level& level;
    std::vector<Marker> markers;
};

} // namespace brackenfold
