/*
 * Sets four flat lasers down a staircase, each 105 to 115 points below the one before, under twice
 * the default gravity. They are added first and then animated by one call, while update() swaps
 * their bodies.
 */
#pragma once

#include "levels/mechanics/Lasers.h"

namespace brackenfold {

/// Down four steps in doubled gravity, with a laser across each drop.
class Level_16 final : public Level {
public:
    explicit Level_16(Stage stage)
        : Level(stage, {.number = 16,
                        .art = "Level_16_BG",
                        .start = {30, 606},
                        .goal = {966, 392},
                        .runPush = 30,
                        .gravity = -2000}) {}

private:
    void build() override {
        constexpr Vec2 shortened{0.77, 1};
        lasers.add({.set = flatLaser, .at = {298, 570}, .delay = 0.1s, .pause = 1s, .scale = shortened});
        lasers.add({.set = flatLaser, .at = {459, 455}, .delay = 0.3s, .pause = 1s, .scale = shortened});
        lasers.add({.set = flatLaser, .at = {628, 350}, .delay = 0.5s, .pause = 1s, .scale = shortened});
        // Has the same delay and pause as the laser before it, so the last two share their timing;
        // the first three are 0.2 s apart.
        lasers.add({.set = flatLaser, .at = {788, 240}, .delay = 0.5s, .pause = 1s, .scale = shortened});
        lasers.HardlesAnimation();
    }

    void update() override { lasers.swapBodies(); }

    Lasers lasers{*this};
};

} // namespace brackenfold
