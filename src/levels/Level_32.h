/*
 * Builds two clamped spinners and a timer that keeps dropping hurdles on either side of them.
 * There is no update: after build, the repeated work here is the spawner calling HardlesLineCome.
 */
#pragma once

#include "levels/mechanics/falling.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// Two spinning hurdles between two columns of falling ones.
class Level_32 final : public Level {
public:
    explicit Level_32(Stage stage)
        : Level(stage, {.number = 32,
                        .art = "Level_32_BG",
                        .start = {136, 390},
                        .goal = {966, 423},
                        .runPush = 40,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addClamp(*this, {450, 500});
        addClamp(*this, {648, 430});
        addSpinningHurdle(*this, {.at = {450, 500}, .twoTurns = 10s, .rotation = 15});
        // Takes the same 10s for two turns as the first spinner, 5s a turn, so the angle between
        // them holds.
        addSpinningHurdle(*this, {.at = {648, 430}, .twoTurns = 10s, .rotation = 15});
        spawner.every(0.8s);
    }

    void HardlesLineCome() {
        // Both columns drop on one tick and take 0.8s, so they arrive together.
        dropHurdle(*this, {.x = 247, .endY = 355, .time = 0.8s});
        dropHurdle(*this, {.x = 840, .endY = 355, .time = 0.8s});
    }

    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
