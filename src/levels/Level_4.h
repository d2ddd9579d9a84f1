/*
 * Shuttles three hurdles from build alone, with no update.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Three hurdles, the middle one half a leg behind.
class Level_4 final : public Level {
public:
    explicit Level_4(Stage stage)
        : Level(stage, {.number = 4,
                        .art = "Level_1to4BG",
                        .start = {136, 462},
                        .goal = {850, 300},
                        .startRotation = 15,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {360, 516}, .to = {333, 431}, .leg = 1s, .rotation = 15});
        // The delay is half of the 1s leg: when the outer two reach their far ends at 1s, this one
        // has moved for 0.5s. Change the leg and the delay has to change with it.
        addHurdle(*this, {.at = {535, 464}, .to = {502, 384}, .leg = 1s, .rotation = 15, .delay = 0.5s});
        addHurdle(*this, {.at = {759, 425}, .to = {733, 326}, .leg = 1s, .rotation = 15});
    }
};

} // namespace brackenfold
