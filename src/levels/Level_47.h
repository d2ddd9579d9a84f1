/*
 * Sets up hazards that run on their own endless actions and carry bodies, so the level needs no
 * per-frame update.
 */
#pragma once

#include "levels/mechanics/pendulumHurdle.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// A spinning hurdle between two pendulums.
class Level_47 final : public Level {
public:
    explicit Level_47(Stage stage)
        : Level(stage, {.number = 47, .art = "Level_7to9BG", .start = {97, 392}, .goal = {966, 392}}) {}

private:
    void build() override {
        addClamp(*this, {527, 467});
        // 720 degrees in 8 s is 90 degrees a second.
        addSpinningHurdle(*this, {.at = {527, 467}, .twoTurns = 8s});
        addPendulumHurdle(*this, {312, 595});
        addPendulumHurdle(*this, {735, 595});
    }
};

} // namespace brackenfold
