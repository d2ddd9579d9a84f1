/*
 * Fires three lasers in a wave, while update refits their bodies so that each follows its current
 * picture.
 */
#pragma once

#include "levels/mechanics/Lasers.h"

namespace brackenfold {

/// The first lasers, firing from left to right.
class Level_8 final : public Level {
public:
    explicit Level_8(Stage stage)
        : Level(stage, {.number = 8, .art = "Level_7to9BG", .start = {97, 392}, .goal = {966, 392}}) {}

private:
    void build() override {
        // The first firings come at 0.5, 0.7 and 0.9 s; with the same 1.6 s cycle the lasers keep
        // that 0.2 s lag.
        lasers.add({.set = straightLaser, .at = {314, 480}, .delay = 0.1s, .pause = 0.4s});
        lasers.add({.set = straightLaser, .at = {523, 480}, .delay = 0.3s, .pause = 0.4s});
        lasers.add({.set = straightLaser, .at = {728, 480}, .delay = 0.5s, .pause = 0.4s});
        lasers.HardlesAnimation();
    }

    void update() override { lasers.swapBodies(); }

    Lasers lasers{*this};
};

} // namespace brackenfold
