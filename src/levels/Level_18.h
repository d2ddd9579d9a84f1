/*
 * Sets two small spinning hurdles below a drop and two moving ones on the slope beyond. The halt
 * marker is the only thing tested frame by frame, so build() starts the checks itself and update()
 * ends them once testEach() answers true.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/hurdle.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// A drop between two small spinning blades, then two hurdles up the slope.
class Level_18 final : public Level {
public:
    explicit Level_18(Stage stage)
        : Level(stage, {.number = 18,
                        .art = "Level_17to18BG",
                        .start = {42, 559},
                        .goal = {905, 290},
                        .runPush = 40,
                        .speedLimit = 10'000,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        constexpr const char* blade = "Hardles_15_1.png";
        addSpinningHurdle(*this, {.at = {293, 299}, .twoTurns = 10s, .rotation = 15, .picture = blade});
        addSpinningHurdle(*this, {.at = {402, 305}, .twoTurns = 10s, .rotation = 15, .picture = blade});
        addHurdle(*this, {.at = {530, 345}, .to = {551, 251}, .leg = 1s, .rotation = -10});
        addHurdle(*this, {.at = {682, 400}, .to = {704, 307}, .leg = 1s, .rotation = -10});
        markers.add({298, 563});
        // With no argument the interval is zero, which means every frame.
        startChecks();
    }

    void update() override {
        // Other per-frame work added to update() would end here too.
        if (markers.testEach()) stopChecks();
    }

    HaltMarkers markers{*this};
};

} // namespace brackenfold
