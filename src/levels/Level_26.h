/*
 * Lays out a run where timed falling lines and halts are tested from update. build places the
 * hurdles and the marker and sets the spawner going; each spawner tick calls HardlesLineCome,
 * which puts new lines into spawned, and update tests that same list for overlap with the
 * character.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// The shadow wren's first run: two hurdles that open like shears, then falling lines.
class Level_26 final : public Level {
public:
    explicit Level_26(Stage stage)
        : Level(stage, {.number = 26,
                        .art = "Level_26_BG",
                        .start = {20, 540},
                        .goal = {966, 392},
                        .runPush = 50,
                        .speedLimit = 10'000,
                        .character = shadowWren,
                        .z = allInFront}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {323, 560}, .to = {295, 460}, .leg = 0.5s, .rotation = 20});
        // The pair parts as it moves: x positions 323 and 382 are 59 apart at one end of the leg,
        // 295 and 424 are 129 apart at the other.
        addHurdle(*this, {.at = {382, 548}, .to = {424, 446}, .leg = 0.5s, .rotation = -20});
        markers.add({873, 486});
        spawner.every(1.5s);
        startChecks();
    }

    void update() override {
        markers.testEach();
        spawned.killOnOverlap();
    }

    void HardlesLineCome() {
        // Lines go into spawned because update tests that list; 2s is longer than the 1.5s tick,
        // so one wave is still falling when the next starts.
        dropLine(spawned, {.x = 620, .endY = 318, .time = 2s});
        dropLine(spawned, {.x = 730, .endY = 318, .time = 1.7s});
    }

    HaltMarkers markers{*this};
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
