/*
 * Moves the character past shuttling hurdles to two halts, with a laser and a stream of dropped
 * hurdles later on. The hurdles are handed to the level rather than to a SpawnedHazards list, so
 * update has no overlap test for them.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// No gravity until the first halt; then a laser and falling hurdles.
class Level_31 final : public Level {
public:
    explicit Level_31(Stage stage)
        : Level(stage, {.number = 31, .art = "Level_31_BG", .start = {32, 280}, .goal = {957, 198}, .gravity = 0}) {}

private:
    void build() override {
        lasers.add({.set = flatLaser, .at = {610, 377}, .delay = 0.1s, .pause = 2s});
        addHurdle(*this, {.at = {190, 478}, .to = {215, 387}, .leg = 1s, .rotation = -15});
        addHurdle(*this, {.at = {340, 523}, .to = {340, 430}, .leg = 1s});
        // Ends the weightless start: the level is set to gravity 0 and this marker brings -1000,
        // while the next one names no gravity.
        markers.add({520, 417}, {.gravity = -1000});
        markers.add({800, 288});
        lasers.HardlesAnimation();
        // Matches the 0.8s drop time, so a new hurdle starts about when the last one arrives.
        spawner.every(0.8s);
    }

    void update() override {
        markers.testEach();
        lasers.swapBodies();
    }

    void HardlesLineCome() { dropHurdle(*this, {.x = 730, .endY = 170, .time = 0.8s}); }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    Portal portal{*this, {468, 516}};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
