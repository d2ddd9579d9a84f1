#pragma once

#include "levels/mechanics/SpawnedHazards.h"

namespace brackenfold {

/// Straight down, at a steady speed.
struct Fall {
    double x = 0;
    double endY = 0;
    Seconds time = 0s;
    double startY = 768;
};

void dropLine(SpawnedHazards& hazards, const Fall& fall);
void dropBodilessHurdle(SpawnedHazards& hazards, const Fall& fall);
/// Kills by contact, and is gone at the end of its fall.
void dropHurdle(Level& level, const Fall& fall);

/// A column whose spent hurdles stay at its foot, hidden and deadly, until it is full and is swept.
class HurdlePile {
public:
    HurdlePile(Level& level, const Fall& fall) : level(level), fall(fall) {}

    void drop();

private:
    Level& level;
    Fall fall;
    std::vector<Sprite*> hurdles;
    std::size_t capacity = 45;
};

} // namespace brackenfold
