/*
 * Places a clamped spinner near the first halt and three shuttling hurdles after it. The hurdles
 * need nothing from update, which just tests the marker.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/hurdle.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// A drop past a spinning hurdle, then three fast hurdles, the middle one against the others.
class Level_42 final : public Level {
public:
    explicit Level_42(Stage stage)
        : Level(stage, {.number = 42,
                        .art = "Level_42_BG",
                        .start = {33, 515},
                        .goal = {950, 285},
                        .runPush = 30,
                        .extraMass = 5}) {}

private:
    void build() override {
        addClamp(*this, {345, 350});
        addHurdle(*this, {.at = {534, 280}, .to = {534, 410}, .leg = 0.5s});
        // Starts at the end where its neighbours finish. Going down from 410 as they rise from
        // 280, it meets their height at 345, a quarter of a second into the 0.5s leg.
        addHurdle(*this, {.at = {670, 410}, .to = {670, 280}, .leg = 0.5s});
        addHurdle(*this, {.at = {810, 280}, .to = {810, 410}, .leg = 0.5s});
        addSpinningHurdle(*this, {.at = {345, 350}, .twoTurns = 10s});
        markers.add({270, 515});
        startChecks();
    }

    void update() override { markers.testEach(); }

    HaltMarkers markers{*this};
};

} // namespace brackenfold
