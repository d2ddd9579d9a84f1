/*
 * Sets five hurdles on a climb from 238 to 488, all with the same half-second leg. Their phase
 * comes only from which end is written first: the first, third and fifth begin at the top, the
 * other two at the bottom.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Uphill through five fast hurdles, neighbours in opposite phase.
class Level_12 final : public Level {
public:
    explicit Level_12(Stage stage)
        : Level(stage, {.number = 12,
                        .art = "Level_12to13BG",
                        .start = {40, 238},
                        .goal = {931, 488},
                        .runPush = 40,
                        .startRotation = -11,
                        .goalRotation = -11,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {204, 424}, .to = {230, 308}, .leg = 0.5s, .rotation = -15});
        // Rises from 342 to 468 while the hurdle before it comes down; swapping .at and .to would
        // put them in step.
        addHurdle(*this, {.at = {356, 342}, .to = {327, 468}, .leg = 0.5s, .rotation = -15});
        addHurdle(*this, {.at = {454, 510}, .to = {492, 378}, .leg = 0.5s, .rotation = -15});
        addHurdle(*this, {.at = {628, 413}, .to = {587, 555}, .leg = 0.5s, .rotation = -15});
        addHurdle(*this, {.at = {733, 561}, .to = {765, 450}, .leg = 0.5s, .rotation = -15});
    }
};

} // namespace brackenfold
