/*
 * Puts a pendulum between two lasers of equal pause, whose delays differ by 0.2 s. build() adds
 * both lasers before its one call to HardlesAnimation(), and update() swaps their bodies.
 */
#pragma once

#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/pendulumHurdle.h"

namespace brackenfold {

/// The first pendulum, between two lasers.
class Level_15 final : public Level {
public:
    explicit Level_15(Stage stage)
        : Level(stage, {.number = 15,
                        .art = "Level_7to9BG",
                        .start = {97, 392},
                        .goal = {966, 392},
                        .showsBodyOutlines = true}) {}

private:
    void build() override {
        lasers.add({.set = straightLaser, .at = {314, 480}, .delay = 0.1s, .pause = 0.4s});
        lasers.add({.set = straightLaser, .at = {730, 480}, .delay = 0.3s, .pause = 0.4s});
        addPendulumHurdle(*this, {525, 597});
        lasers.HardlesAnimation();
    }

    void update() override { lasers.swapBodies(); }

    // Built after the Level part and destroyed before it, so the level passed in outlives it.
    Lasers lasers{*this};
};

} // namespace brackenfold
