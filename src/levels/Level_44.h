/*
 * Runs two independent streams of hazards, falling lines and sliding hurdles, around a portal.
 * Each has its own timer and callback, but both fill spawned, so update needs a single overlap
 * test. build places the gates, spinner and halts, releases a first wave of each stream, and then
 * starts the timers and the checks.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/slidingHurdle.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// Down through sliding hurdles and under a spinning one to the portal; then falling lines.
class Level_44 final : public Level {
public:
    explicit Level_44(Stage stage)
        : Level(stage, {.number = 44,
                        .art = "Level_44_BG",
                        .start = {40, 523},
                        .goal = {960, 215},
                        .speedLimit = 10'000,
                        .gravity = -1500,
                        .character = shadowWren,
                        .z = allInFront}) {}

private:
    void build() override {
        portal.addGates({514, 194}, {573, 394}, front);
        addClamp(*this, {421, 310});
        addSpinningHurdle(*this, {.at = {421, 310}, .twoTurns = 10s});
        markers.add({252, 505});
        markers.add({888, 392});
        HardlesLineCome();
        HardlesLineCome2();
        spawner.every(1.5s);
        // Ticks of 1.5s and 1s fall together every 3s, when both streams release at once.
        spawner2.every(1s);
        startChecks();
    }

    void update() override {
        markers.testUntilHit();
        spawned.killOnOverlap();
    }

    void HardlesLineCome() {
        dropLine(spawned, {.x = 677, .endY = 320, .time = 2s});
        dropLine(spawned, {.x = 720, .endY = 320, .time = 1.7s});
        // Shares column 720 with the line above but takes 0.5s instead of 1.7s, so it arrives 1.2s
        // ahead.
        dropLine(spawned, {.x = 720, .endY = 320, .time = 0.5s});
    }

    void HardlesLineCome2() {
        // Takes 2s with its wait, twice the 1s tick, so about two are present at a time.
        slideHurdle(spawned, {.from = {170, 400}, .to = {520, 400}, .delay = 0.5s, .time = 1.5s});
    }

    HaltMarkers markers{*this};
    Portal portal{*this, {605, 395}};
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
    Timer spawner2 = timer([this] { HardlesLineCome2(); });
};

} // namespace brackenfold
