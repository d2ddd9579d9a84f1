/*
 * Joins a spinning hurdle, three lasers that climb the slope and a halt marker 48 points to the
 * left of the hurdle. Each update() swaps the laser bodies and then tests the marker.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// A drop past a spinning hurdle, then three tilted lasers up the slope.
class Level_17 final : public Level {
public:
    // By the push alone, 50 a frame would reach the default limit of 1000 in 20 frames; this limit
    // takes 200.
    explicit Level_17(Stage stage)
        : Level(stage, {.number = 17,
                        .art = "Level_17to18BG",
                        .start = {42, 559},
                        .goal = {966, 392},
                        .runPush = 50,
                        .speedLimit = 10'000}) {}

private:
    void build() override {
        constexpr Vec2 squashed{1, 0.76};
        addClamp(*this, {346, 310});
        lasers.add({.set = tiltedLaser, .at = {538, 286}, .delay = 0.2s, .pause = 0.4s, .scale = squashed});
        lasers.add({.set = tiltedLaser, .at = {670, 337}, .delay = 0.4s, .pause = 0.3s, .scale = squashed});
        lasers.add({.set = tiltedLaser, .at = {797, 377}, .delay = 0.6s, .pause = 0.2s, .scale = squashed});
        addSpinningHurdle(*this, {.at = {346, 310}, .twoTurns = 10s, .scale = squashed});
        markers.add({298, 563});
        lasers.HardlesAnimation();
    }

    void update() override {
        lasers.swapBodies();
        // The result is ignored here, because stopping the checks would also stop swapBodies().
        markers.testEach();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
};

} // namespace brackenfold
