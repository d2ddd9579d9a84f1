/*
 * Spins a bar that has a hazard body, and places the plain picture it is mounted on.
 */
#include "levels/mechanics/spinningHurdle.h"

#include "engine/scene/actions.h"

namespace brackenfold {

void addSpinningHurdle(Level& level, const SpinningHurdle& hurdle) {
    Sprite& sprite = level.addSprite(hurdle.picture, {hurdle.at, hurdle.scale, hurdle.rotation});
    makeBox(sprite, Kind::hazard, level.setup.hazardTurning);
    // The turn is relative, so the starting angle just shifts the phase; 10 s gives 72 degrees a
    // second.
    sprite.run(act::forever(act::rotateBy(hurdle.twoTurns, 720)));
}

void addClamp(Level& level, Vec2 at) { level.addSprite("Level_Clamp.png", {.at = at}); }

} // namespace brackenfold
