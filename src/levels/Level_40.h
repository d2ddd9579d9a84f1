/*
 * Keeps five columns of lines falling over a run to one halt. HardlesLineCome is called both by
 * build and by the spawner, and fills the list that update tests.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/falling.h"

namespace brackenfold {

/// A dash under a curtain of falling lines.
class Level_40 final : public Level {
public:
    explicit Level_40(Stage stage)
        : Level(stage, {.number = 40,
                        .art = "Level_7to9BG",
                        .start = {50, 400},
                        .goal = {930, 410},
                        .runPush = 50,
                        .speedLimit = 10'000,
                        .character = shadowWren,
                        .z = allInFront,
                        .touchDelay = 2s}) {}

private:
    void build() override {
        markers.add({859, 485});
        // Drops a first wave straight from build, without waiting for a spawner tick.
        HardlesLineCome();
        spawner.every(1s);
        startChecks();
    }

    void update() override {
        markers.testEach();
        spawned.killOnOverlap();
    }

    void HardlesLineCome() {
        dropLine(spawned, {.x = 368, .endY = 380, .time = 2s});
        dropLine(spawned, {.x = 484, .endY = 380, .time = 1.7s});
        dropLine(spawned, {.x = 600, .endY = 380, .time = 2s});
        dropLine(spawned, {.x = 720, .endY = 380, .time = 1.7s});
        // Leftmost column, though added last. With its 1.7s the times alternate from left to
        // right: 260, 484 and 720 arrive first, 368 and 600 come 0.3s later.
        dropLine(spawned, {.x = 260, .endY = 380, .time = 1.7s});
    }

    HaltMarkers markers{*this};
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
