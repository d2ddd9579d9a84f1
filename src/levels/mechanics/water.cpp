/*
 * Draws water as an endless loop of six pictures, 1.2 s a round, and on request gives it a box
 * that kills by contact.
 */
#include "levels/mechanics/water.h"

#include "engine/scene/actions.h"

namespace brackenfold {

Sprite& addWater(Level& level, Vec2 at, Vec2 stretch) {
    Sprite& water = level.addSprite("PA_Water_1.png", {.at = at, .scale = stretch});
    water.run(act::forever(act::animate(level.pictures("PA_Water", 1, 6), 0.2s)));
    return water;
}

void addContactWater(Level& level, Vec2 at, Vec2 stretch) {
    makeBox(addWater(level, at, stretch), Kind::hazard, level.setup.hazardTurning);
}

} // namespace brackenfold
