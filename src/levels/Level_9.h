/*
 * Gives five lasers one timing, so they fire together after 0.4 s and then every 1.6 s.
 */
#pragma once

#include "levels/mechanics/Lasers.h"

namespace brackenfold {

/// Five lasers in step.
class Level_9 final : public Level {
public:
    explicit Level_9(Stage stage)
        : Level(stage, {.number = 9, .art = "Level_7to9BG", .start = {80, 392}, .goal = {966, 392}}) {}

private:
    void build() override {
        // A double, because an int variable in the braces of .at would be a narrowing conversion.
        for (const double x : {232, 373, 516, 654, 795})
            lasers.add({.set = straightLaser, .at = {x, 480}, .pause = 0.4s});
        lasers.HardlesAnimation();
    }

    void update() override { lasers.swapBodies(); }

    Lasers lasers{*this};
};

} // namespace brackenfold
