/*
 * Throws the character up by a spring and then drops waves of lines over the way to a halt. The
 * spring works with the level's markers, and the spawner fills spawned, which update tests for
 * overlap after the spring and the markers.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Spring.h"
#include "levels/mechanics/falling.h"

namespace brackenfold {

/// A spring up to a plateau under four columns of falling lines.
class Level_35 final : public Level {
public:
    explicit Level_35(Stage stage)
        : Level(stage, {.number = 35,
                        .art = "Level_35_BG",
                        .start = {30, 215},
                        .goal = {930, 297},
                        .runPush = 50,
                        .speedLimit = 10'000,
                        .character = shadowWren,
                        .z = allInFront}) {}

private:
    void build() override {
        spring.add({.from = {172, 185}, .to = {222, 482}});
        markers.add({859, 485});
        spawner.every(1.5s);
        startChecks();
    }

    void update() override {
        spring.test();
        markers.testEach();
        spawned.killOnOverlap();
    }

    void HardlesLineCome() {
        // Neighbouring columns alternate between 2s and 1.7s, so their lines arrive 0.3s apart.
        // Both times exceed the 1.5s tick, so two waves overlap briefly.
        dropLine(spawned, {.x = 368, .endY = 415, .time = 2s});
        dropLine(spawned, {.x = 484, .endY = 415, .time = 1.7s});
        dropLine(spawned, {.x = 600, .endY = 415, .time = 2s});
        dropLine(spawned, {.x = 720, .endY = 415, .time = 1.7s});
    }

    HaltMarkers markers{*this};
    // Needs markers already constructed, hence the order of these members.
    Spring spring{*this, markers};
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
