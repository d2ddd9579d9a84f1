/*
 * Hangs a blade on a swinging arm as its child, so the arm's turn carries the blade along and adds
 * to the blade's own.
 */
#include "levels/mechanics/pendulumHurdle.h"

#include "engine/scene/actions.h"

namespace brackenfold {
namespace {

void swing(Sprite& part, double firstAngle) {
    makeBox(part, Kind::hazard);
    part.run(act::forever(act::rotateTo(1s, firstAngle), act::rotateTo(1s, -firstAngle)));
}

} // namespace

void addPendulumHurdle(Level& level, Vec2 pivot, double zoom) {
    Sprite& arm = level.addSprite("Hardles_15_2.png", {.at = pivot, .scale = {zoom, zoom}});
    // Top centre, so that the arm turns about the pivot.
    arm.anchor = {0.5, 1};
    swing(arm, 30);

    auto& blade = arm.add<Sprite>(level.picture("Hardles_15_1.png"));
    blade.position = level.layout().point({22, 2});
    blade.scale = level.layout().scale() * Vec2{1, 1.5};
    swing(blade, -90);
}

} // namespace brackenfold
