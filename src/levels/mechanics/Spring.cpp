/*
 * Throws the character along a scripted path once it touches the pad, with gravity off until the
 * path ends. add must come before test, which dereferences the pad.
 */
#include "levels/mechanics/Spring.h"

#include "engine/scene/actions.h"

namespace brackenfold {

void Spring::add(const Jump& planned) {
    jump = planned;
    pad = &level.addSprite("PA_Spring_1.png", {.at = jump.from, .z = front});
}

void Spring::test() {
    if (!used && level.character.overlaps(*pad)) trigger();
}

void Spring::trigger() {
    used = true;
    level.lockInputFor(1s);
    level.world.gravity = {};
    // Throws an exception if no marker has been added.
    markers.spendFirst();

    level.character.stopRun();
    // The closing call restores the gravity of the level's setup, not one that a marker has set
    // since.
    level.character.carry(act::sequence(act::moveBy(0.3s, level.layout().point({25, 0})),
                                        act::jumpTo(1s, level.layout().point(jump.to), 120),
                                        act::call([this] { GravitySet(); })));

    if (!jump.springMoves) return;
    const auto pictures = level.pictures("PA_Spring", 1, 3);
    pad->run(act::sequence(act::animate(pictures, 0.2s), act::animate({pictures.front()}, 0s)));
}

} // namespace brackenfold
