/*
 * Three bars, tilted by the same 15 degrees as startRotation, shuttle in phase; addHurdle passes
 * the level's hazardTurning on to their bodies.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Three quicker hurdles down a steep hill.
class Level_5 final : public Level {
public:
    explicit Level_5(Stage stage)
        : Level(stage, {.number = 5,
                        .art = "Level_5_BG",
                        .start = {74, 574},
                        .goal = {865, 217},
                        .startRotation = 15,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        // With no back point the bar returns to its start: 0.8 s each way, 1.6 s a round.
        addHurdle(*this, {.at = {414, 584}, .to = {374, 473}, .leg = 0.8s, .rotation = 15});
        addHurdle(*this, {.at = {635, 447}, .to = {602, 351}, .leg = 0.8s, .rotation = 15});
        addHurdle(*this, {.at = {785, 330}, .to = {760, 235}, .leg = 0.8s, .rotation = 15});
    }
};

} // namespace brackenfold
