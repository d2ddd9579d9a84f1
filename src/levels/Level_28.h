/*
 * Sets three spinning hurdles going from build and leaves them to run, with no update of its own.
 * Each hurdle has a clamp at the same point, so a pair must be moved together.
 */
#pragma once

#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// Down three steps, each swept by a spinning hurdle; the middle one turns slower.
class Level_28 final : public Level {
public:
    explicit Level_28(Stage stage)
        : Level(stage, {.number = 28,
                        .art = "Level_28_BG",
                        .start = {35, 617},
                        .goal = {955, 200},
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addClamp(*this, {305, 550});
        addClamp(*this, {528, 413});
        addClamp(*this, {759, 269});
        addSpinningHurdle(*this, {.at = {305, 550}, .twoTurns = 10s, .rotation = 15});
        // Two turns in 11s against 10s: after 55s the outer hurdles have made 11 turns and this
        // one 10, so the three line up again.
        addSpinningHurdle(*this, {.at = {528, 413}, .twoTurns = 11s, .rotation = 15});
        addSpinningHurdle(*this, {.at = {759, 269}, .twoTurns = 10s, .rotation = 15});
    }
};

} // namespace brackenfold
