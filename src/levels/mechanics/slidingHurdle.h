#pragma once

#include "levels/mechanics/SpawnedHazards.h"

namespace brackenfold {

/// Stands for a moment, already deadly, then slides across the way.
struct Slide {
    Vec2 from;
    Vec2 to;
    Seconds delay = 0s;
    Seconds time = 0s;
};

inline void slideHurdle(SpawnedHazards& hazards, const Slide& slide) {
    hazards.spawn("LVL_25_Hardles.png", slide.from, slide.to, slide.time, slide.delay);
}

} // namespace brackenfold
