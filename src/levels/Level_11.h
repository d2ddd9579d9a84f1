/*
 * Places four hurdles along a course whose run push is 30 instead of the default 20. Legs of 0.7 s
 * and 1 s set the two pairs apart.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Two pairs of hurdles, each pair with its own rhythm.
class Level_11 final : public Level {
public:
    explicit Level_11(Stage stage)
        : Level(stage, {.number = 11,
                        .art = "Level_10to11BG",
                        .start = {33, 423},
                        .goal = {825, 405},
                        .runPush = 30,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {327, 470}, .to = {289, 380}, .leg = 0.7s, .rotation = 15});
        addHurdle(*this, {.at = {475, 435}, .to = {441, 341}, .leg = 0.7s, .rotation = 15});
        // The second pair mirrors the first: it leans the other way and moves right on its way
        // down, from 567 to 590.
        addHurdle(*this, {.at = {567, 427}, .to = {590, 336}, .leg = 1s, .rotation = -15});
        addHurdle(*this, {.at = {697, 461}, .to = {718, 364}, .leg = 1s, .rotation = -15});
    }
};

} // namespace brackenfold
