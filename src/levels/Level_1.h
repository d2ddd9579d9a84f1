/*
 * Sets a character tilted by 15 degrees on a slope whose goal lies 158 points lower, with one
 * hurdle between them. The hurdle's back point is 10 points above the place where it begins.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// One slow hurdle on a gentle slope.
class Level_1 final : public Level {
public:
    explicit Level_1(Stage stage)
        : Level(stage, {.number = 1,
                        .art = "Level_1to4BG",
                        .start = {136, 458},
                        .goal = {850, 300},
                        .startRotation = 15,
                        .hazardTurning = Turning::free,
                        .hazardSound = sounds::hit,
                        .narrowBackButton = true}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {480, 480}, .to = {447, 405}, .leg = 1s, .rotation = 15, .back = Vec2{480, 490}});
    }
};

} // namespace brackenfold
