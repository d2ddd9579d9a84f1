/*
 * Sets three hurdles down a slope. They keep in step because all of them begin at their upper ends
 * and have legs of 1 s.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Three hurdles in step.
class Level_2 final : public Level {
public:
    explicit Level_2(Stage stage)
        : Level(stage, {.number = 2,
                        .art = "Level_1to4BG",
                        .start = {136, 462},
                        .goal = {850, 300},
                        .startRotation = 15,
                        .hazardTurning = Turning::free,
                        .narrowBackButton = true}) {}

private:
    void build() override {
        // Angles run clockwise, so 15 degrees carries the lower end to the left, the way the
        // hurdle itself goes: from 382 to 340.
        addHurdle(*this, {.at = {382, 523}, .to = {340, 425}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {537, 476}, .to = {510, 385}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {678, 440}, .to = {650, 347}, .leg = 1s, .rotation = 15});
    }
};

} // namespace brackenfold
