/*
 * Sets a laser and a hurdle before a halt marker and a second hurdle after it, at x 314, 456, 630
 * and 773.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// A laser and a fast hurdle, a halt at the brow, and another hurdle below it.
class Level_24 final : public Level {
public:
    explicit Level_24(Stage stage)
        : Level(stage, {.number = 24,
                        .art = "Level_24_BG",
                        .start = {97, 392},
                        .goal = {968, 283},
                        .runPush = 40,
                        .uprightOnWin = true}) {}

private:
    void build() override {
        lasers.add({.set = straightLaser, .at = {314, 505}, .delay = 0.1s, .pause = 0.4s});
        addHurdle(*this, {.at = {456, 530}, .to = {456, 425}, .leg = 0.5s});
        // Covers about 159 points in its half second, 52 across and 150 down, against 105 for the
        // hurdle above, so it is on average half as fast again.
        addHurdle(*this, {.at = {773, 495}, .to = {721, 345}, .leg = 0.5s, .rotation = 20});
        markers.add({630, 415});
        lasers.HardlesAnimation();
    }

    void update() override {
        markers.testEach();
        lasers.swapBodies();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
};

} // namespace brackenfold
