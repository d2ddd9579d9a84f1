/*
 * Sends a row of hurdles to and fro from build alone, with no update.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Five hurdles in step.
class Level_3 final : public Level {
public:
    explicit Level_3(Stage stage)
        : Level(stage, {.number = 3,
                        .art = "Level_1to4BG",
                        .start = {136, 462},
                        .goal = {905, 290},
                        .startRotation = 15,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        // The five share a 1s leg and have no delay, which keeps them in step. Their 15 degrees
        // follow the row itself: from 290, 553 to 825, 411 it falls 142 over 535, close to 15
        // degrees.
        addHurdle(*this, {.at = {290, 553}, .to = {255, 443}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {422, 514}, .to = {391, 413}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {557, 479}, .to = {523, 378}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {692, 445}, .to = {657, 343}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {825, 411}, .to = {792, 307}, .leg = 1s, .rotation = 15});
    }
};

} // namespace brackenfold
