#pragma once

#include "levels/mechanics/hurdle.h"
#include "levels/mechanics/spinningHurdle.h"

namespace brackenfold {

/// A hollow with a spinning hurdle at its bottom and a hurdle on each side.
class Level_10 final : public Level {
public:
    explicit Level_10(Stage stage)
        : Level(stage, {.number = 10,
                        .art = "Level_10to11BG",
                        .start = {33, 423},
                        .goal = {825, 405},
                        .runPush = 30,
                        .extraMass = 5}) {}

private:
    void build() override {
        addClamp(*this, {540, 420});
        addHurdle(*this, {.at = {329, 498}, .to = {288, 384}, .leg = 0.6s, .rotation = 15});
        addHurdle(*this, {.at = {696, 472}, .to = {734, 374}, .leg = 0.6s, .rotation = -20});
        addSpinningHurdle(*this, {.at = {540, 420}, .twoTurns = 10s, .rotation = 15});
    }
};

} // namespace brackenfold
