#pragma once

#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Over a hump and through a dip: one pair of hurdles is down while the other is up.
class Level_14 final : public Level {
public:
    explicit Level_14(Stage stage)
        : Level(stage, {.number = 14,
                        .art = "Level_14_BG",
                        .start = {59, 345},
                        .goal = {962, 406},
                        .runPush = 30,
                        .hazardTurning = Turning::free,
                        .goalTurning = Turning::free}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {366, 512}, .to = {345, 417}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {551, 461}, .to = {523, 369}, .leg = 1s, .rotation = 15});
        addHurdle(*this, {.at = {725, 345}, .to = {699, 433}, .leg = 1s, .rotation = -15});
        addHurdle(*this, {.at = {852, 383}, .to = {829, 474}, .leg = 1s, .rotation = -15});
    }
};

} // namespace brackenfold
