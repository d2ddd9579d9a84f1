/*
 * Drives four tiles across water on one 2s clock, each with its own speed. The water is made by
 * addContactWater, so update has nothing to do but drive the tiles.
 */
#pragma once

#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// Wide water, and four tiles that each keep their own pace.
class Level_41 final : public Level {
public:
    explicit Level_41(Stage stage)
        : Level(stage, {.number = 41,
                        .art = "Level_41_BG",
                        .start = {27, 430},
                        .goal = {966, 425},
                        .gravity = -1500,
                        .z = {.art = front, .goal = front, .character = front},
                        .emptiesShapeCacheOnFailure = true}) {}

private:
    void build() override {
        // Far above the tile speeds of 25 to 80, so the limit does not hold them back.
        constexpr double limit = 1'000'000;
        tiles.add({.picture = "Lvl_41_Tiles.png", .at = {195, 345}, .speed = {30, 0}, .speedLimit = limit});
        tiles.add({.picture = "Lvl_41_Tiles.png", .at = {400, 345}, .speed = {-25, 0}, .speedLimit = limit});
        tiles.add({.picture = "Lvl_41_Tiles.png", .at = {490, 345}, .speed = {30, 0}, .speedLimit = limit});
        // The fastest tile, starting leftwards towards the third, 330 away; with speeds of 80 and
        // 30 they close at 110.
        tiles.add({.picture = "Lvl_41_Tiles.png", .at = {820, 345}, .speed = {-80, 0}, .speedLimit = limit});
        // Stretches the water to one and a half times its width and leaves the height alone.
        addContactWater(*this, {493, 216}, {1.5, 1});
        startChecks();
        tiles.startClock();
    }

    void update() override { tiles.drive(); }

    MovingTiles tiles{*this, 2s};
};

} // namespace brackenfold
