/*
 * Carries the character over water on tiles that share one 3s clock. build adds tiles and water,
 * then starts the checks and the clock; update has just the tiles to drive, since the water comes
 * from addContactWater and is not tested for overlap here.
 */
#pragma once

#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// The first water, crossed on three tiles.
class Level_27 final : public Level {
public:
    explicit Level_27(Stage stage)
        : Level(stage, {.number = 27,
                        .art = "Level_27_BG",
                        .start = {27, 645},
                        .goal = {966, 425},
                        .z = {.art = front, .goal = front, .character = front},
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        tiles.add({.picture = "PA_MovePart.png", .at = {255, 345}, .speed = {30, 0}});
        // Starts towards the first tile, 290 away, and away from the third, 95 away.
        tiles.add({.picture = "PA_MovePart.png", .at = {545, 345}, .speed = {-30, 0}});
        tiles.add({.picture = "PA_MovePart.png", .at = {640, 345}, .speed = {30, 0}});
        addContactWater(*this, {493, 216});
        startChecks();
        tiles.startClock();
    }

    void update() override { tiles.drive(); }

    MovingTiles tiles{*this, 3s};
};

} // namespace brackenfold
