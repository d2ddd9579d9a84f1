/*
 * Surrounds one clamped spinner with four lasers that share a single Lasers object. They are added
 * in build before HardlesAnimation is called, and one swapBodies call in update serves the four.
 */
#pragma once

#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// A hollow with a spinning hurdle at its bottom and two lasers on each side.
class Level_45 final : public Level {
public:
    explicit Level_45(Stage stage)
        : Level(stage, {.number = 45,
                        .art = "Level_10to11BG",
                        .start = {33, 423},
                        .goal = {976, 437},
                        .runPush = 30,
                        .extraMass = 5}) {}

private:
    void build() override {
        addClamp(*this, {540, 420});
        lasers.add({.set = rightFlipLaser, .at = {699, 446}, .delay = 0.2s, .pause = 0.4s});
        // Starts 0.2s after its neighbour and pauses 0.1s less, so the right-hand pair is out of
        // step.
        lasers.add({.set = rightFlipLaser, .at = {829, 485}, .delay = 0.4s, .pause = 0.3s});
        addSpinningHurdle(*this, {.at = {540, 420}, .twoTurns = 10s});
        lasers.add({.set = leftFlipLaser, .at = {279, 472}, .delay = 0.6s, .pause = 0.2s});
        // Has the same delay and pause as the other left-hand laser, so these two work together.
        lasers.add({.set = leftFlipLaser, .at = {409, 437}, .delay = 0.6s, .pause = 0.2s});
        lasers.HardlesAnimation();
    }

    void update() override { lasers.swapBodies(); }

    Lasers lasers{*this};
};

} // namespace brackenfold
