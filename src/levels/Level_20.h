/*
 * Spreads five hurdles over a hill, with the middle one highest. All begin at their upper ends
 * with half-second legs, so changing one leg or swapping its ends would break the step.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Over a hill under five fast hurdles in step.
class Level_20 final : public Level {
public:
    explicit Level_20(Stage stage)
        : Level(stage, {.number = 20,
                        .art = "Level_20_BG",
                        .start = {50, 326},
                        .goal = {905, 290},
                        .runPush = 45,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {230, 480}, .to = {195, 356}, .leg = 0.5s, .rotation = 15});
        addHurdle(*this, {.at = {396, 515}, .to = {372, 409}, .leg = 0.5s, .rotation = 15});
        addHurdle(*this, {.at = {521, 563}, .to = {492, 440}, .leg = 0.5s, .rotation = 15});
        // Lean and path are mirrored from here on: this hurdle moves right as it descends, from
        // 658 to 689.
        addHurdle(*this, {.at = {658, 543}, .to = {689, 440}, .leg = 0.5s, .rotation = -15});
        addHurdle(*this, {.at = {808, 510}, .to = {835, 399}, .leg = 0.5s, .rotation = -15});
    }
};

} // namespace brackenfold
