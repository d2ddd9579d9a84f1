/*
 * Gives a bar a hazard body and an endless two-leg shuttle that begins after its delay.
 */
#include "levels/mechanics/hurdle.h"

#include "engine/scene/actions.h"

namespace brackenfold {

void addHurdle(Level& level, const Hurdle& hurdle) {
    Sprite& sprite = level.addSprite("Level_1_Hardles.png", {hurdle.at, hurdle.scale, hurdle.rotation, hurdle.z});
    makeBox(sprite, Kind::hazard, level.setup.hazardTurning);

    const auto legTo = [&](Vec2 point) { return act::moveTo(hurdle.leg, level.layout().point(point)); };
    // With a back point the start is left for good: after the first leg the bar runs between to
    // and back.
    auto shuttle = act::forever(legTo(hurdle.to), legTo(hurdle.back.value_or(hurdle.at)));
    sprite.run(act::sequence(act::wait(hurdle.delay), std::move(shuttle)));
}

} // namespace brackenfold
