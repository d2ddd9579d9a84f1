/*
 * Sets two spinning hurdles along the climb, each at the same point as a clamp, so moving one
 * means changing both calls.
 */
#pragma once

#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// Uphill under two spinning hurdles.
class Level_13 final : public Level {
public:
    explicit Level_13(Stage stage)
        : Level(stage, {.number = 13,
                        .art = "Level_12to13BG",
                        .start = {87, 248},
                        .goal = {931, 488},
                        .runPush = 30,
                        .startRotation = -11,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addClamp(*this, {374, 423});
        addClamp(*this, {672, 494});
        // Two turns in 8 s make one turn in 4 s. Equal times and angles give both hurdles the same
        // motion.
        addSpinningHurdle(*this, {.at = {374, 423}, .twoTurns = 8s, .rotation = 15});
        addSpinningHurdle(*this, {.at = {672, 494}, .twoTurns = 8s, .rotation = 15});
    }
};

} // namespace brackenfold
