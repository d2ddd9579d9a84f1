/*
 * Five bars share a 0.7 s leg and no delay, so those that start low and those that start high stay
 * in opposite phase.
 */
#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// A zig-zag gate: each hurdle moves against its neighbours.
class Level_7 final : public Level {
public:
    explicit Level_7(Stage stage)
        : Level(stage, {.number = 7,
                        .art = "Level_7to9BG",
                        .start = {97, 392},
                        .goal = {966, 392},
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {273, 525}, .to = {253, 400}, .leg = 0.7s, .rotation = 15});
        // The first leg goes straight up to {406, 525}; after that the bar shuttles between there
        // and {386, 400}, with the same 20 point slant as its neighbours.
        addHurdle(*this, {.at = {406, 400}, .to = {406, 525}, .leg = 0.7s, .rotation = 15, .back = Vec2{386, 400}});
        addHurdle(*this, {.at = {540, 525}, .to = {520, 400}, .leg = 0.7s, .rotation = 15});
        addHurdle(*this, {.at = {673, 400}, .to = {673, 525}, .leg = 0.7s, .rotation = 15, .back = Vec2{653, 400}});
        addHurdle(*this, {.at = {810, 525}, .to = {790, 400}, .leg = 0.7s, .rotation = 15});
    }
};

} // namespace brackenfold
