/*
 * Drops pairs of lines between two lasers. The spawner timer adds a pair to the shared set of
 * spawned hazards, and update() tests that set for overlaps before it swaps the laser bodies.
 */
#pragma once

#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/falling.h"

namespace brackenfold {

/// The first falling lines, between two lasers.
class Level_21 final : public Level {
public:
    explicit Level_21(Stage stage)
        : Level(stage, {.number = 21,
                        .art = "Level_21_BG",
                        .start = {97, 392},
                        .goal = {966, 392},
                        .runPush = 25,
                        .z = allInFront,
                        .showsBodyOutlines = true}) {}

private:
    void build() override {
        lasers.add({.set = straightLaser, .at = {314, 480}, .delay = 0.1s, .pause = 0.4s});
        lasers.add({.set = straightLaser, .at = {730, 480}, .delay = 0.3s, .pause = 0.4s});
        lasers.HardlesAnimation();
        spawner.every(2s);
    }

    void update() override {
        spawned.killOnOverlap();
        lasers.swapBodies();
    }

    void HardlesLineCome() {
        // Both lines end at 318, but this one takes 0.3 s longer. Its 2 s equal the spawner's
        // interval.
        dropLine(spawned, {.x = 480, .endY = 318, .time = 2s});
        dropLine(spawned, {.x = 580, .endY = 318, .time = 1.7s});
    }

    Lasers lasers{*this};
    SpawnedHazards spawned{*this};
    // Declared after spawned, which its callback uses, so it is destroyed first.
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
