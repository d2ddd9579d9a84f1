/*
 * Puts a pendulum and three lasers between one halt and the goal. build adds the lasers before
 * HardlesAnimation is called, and update then swaps their bodies and tests the marker.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/pendulumHurdle.h"

namespace brackenfold {

/// A heavy drop past a small pendulum, then three tilted lasers up the slope.
class Level_36 final : public Level {
public:
    explicit Level_36(Stage stage)
        : Level(stage, {.number = 36,
                        .art = "Level_17to18BG",
                        .start = {42, 559},
                        .goal = {966, 392},
                        .runPush = 50,
                        .speedLimit = 10'000,
                        .gravity = -1500}) {}

private:
    void build() override {
        // Keeps the width and cuts the height to 76 percent, the same for the three lasers.
        constexpr Vec2 squashed{1, 0.76};
        lasers.add({.set = tiltedLaser, .at = {538, 286}, .delay = 0.2s, .pause = 0.4s, .scale = squashed});
        // From laser to laser the delay grows by 0.2s and the pause shrinks by 0.1s, so the three
        // do not share one rhythm.
        lasers.add({.set = tiltedLaser, .at = {670, 337}, .delay = 0.4s, .pause = 0.3s, .scale = squashed});
        lasers.add({.set = tiltedLaser, .at = {797, 377}, .delay = 0.6s, .pause = 0.2s, .scale = squashed});
        addPendulumHurdle(*this, {370, 373}, 0.7);
        markers.add({298, 563});
        lasers.HardlesAnimation();
    }

    void update() override {
        lasers.swapBodies();
        markers.testEach();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
};

} // namespace brackenfold
