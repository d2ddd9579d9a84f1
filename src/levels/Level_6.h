/*
 * Combines two shuttling bars with a spinning one, each starting at the level's 15 degree tilt and
 * moved by its own action, so there is no update.
 */
#pragma once

#include "levels/mechanics/hurdle.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// The first spinning hurdle, between two fast ones.
class Level_6 final : public Level {
public:
    explicit Level_6(Stage stage)
        : Level(stage, {.number = 6,
                        .art = "Level_6_BG",
                        .start = {136, 462},
                        .goal = {850, 300},
                        .startRotation = 15,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addClamp(*this, {521, 470});
        addHurdle(*this, {.at = {337, 562}, .to = {301, 440}, .leg = 0.5s, .rotation = 15});
        addHurdle(*this, {.at = {728, 464}, .to = {689, 336}, .leg = 0.5s, .rotation = 15});
        // One turn takes 5 s, or 72 degrees a second; the centre sits 10 points above the clamp.
        addSpinningHurdle(*this, {.at = {521, 480}, .twoTurns = 10s, .rotation = 15});
    }
};

} // namespace brackenfold
