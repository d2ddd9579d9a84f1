/*
 * Sends sliding hurdles across the way down on a timer, with two shuttling hurdles and a spring
 * beyond them. The sliding ones are gathered in spawned and tested in update.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Spring.h"
#include "levels/mechanics/hurdle.h"
#include "levels/mechanics/slidingHurdle.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// Down through a stream of sliding hurdles, past two hurdles, and back up by a spring. The water is scenery.
class Level_39 final : public Level {
public:
    explicit Level_39(Stage stage)
        : Level(stage, {.number = 39,
                        .art = "Level_39_BG",
                        .start = {60, 500},
                        .goal = {960, 307},
                        .runPush = 50,
                        .speedLimit = 10'000,
                        .gravity = -1500,
                        .character = shadowWren,
                        .z = allInFront,
                        .touchDelay = 3s}) {}

private:
    void build() override {
        spring.add({.from = {710, 235}, .to = {765, 515}});
        // The returned sprite is dropped on purpose of this layout: with no pointer kept, update
        // has no water to test.
        addWater(*this, {633, 46});
        addHurdle(*this, {.at = {433, 380}, .to = {433, 270}, .leg = 0.8s});
        // Runs against its neighbour: one goes from 380 to 270 while this goes from 270 to 380, so
        // they pass at 325 in the middle of the leg.
        addHurdle(*this, {.at = {522, 270}, .to = {522, 380}, .leg = 0.8s});
        markers.add({264, 494});
        markers.add({879, 501});
        spawner.every(0.8s);
        startChecks();
    }

    void update() override {
        spring.test();
        markers.testUntilHit();
        spawned.killOnOverlap();
    }

    void HardlesLineCome() {
        // Covers 570 in 1.5s after a 0.5s wait. That makes 2s against a 0.8s tick, so up to three
        // are present at once.
        slideHurdle(spawned, {.from = {180, 450}, .to = {750, 450}, .delay = 0.5s, .time = 1.5s});
    }

    HaltMarkers markers{*this};
    Spring spring{*this, markers};
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
