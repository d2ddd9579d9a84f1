/*
 * Lays out the tile, lasers, water and marker first, then starts the lasers with the per-frame
 * check, and last the tile's clock; from then on update drives, refits and tests them each frame.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// A fast ferry, two lasers in step, and a drop through a third.
class Level_48 final : public Level {
public:
    explicit Level_48(Stage stage)
        : Level(stage, {.number = 48,
                        .art = "Level_48_BG",
                        .start = {27, 420},
                        .goal = {931, 225},
                        .z = {.art = front, .goal = front, .character = front}}) {}

private:
    void build() override {
        tiles.add({.picture = "Lvl_48_Tiles.png", .at = {245, 348}, .speed = {75, 0}});
        lasers.add({.set = flatLaser, .at = {900, 360}, .delay = 0.1s, .pause = 1s, .startsDark = true});
        // This laser and the next fire first at 0.3 + 1 = 1.3 s, then every 2.2 s, 0.2 s behind
        // the flat one.
        lasers.add({.set = straightLaser, .at = {590, 495}, .delay = 0.3s, .pause = 1s, .startsDark = true});
        lasers.add({.set = straightLaser, .at = {709, 495}, .delay = 0.3s, .pause = 1s, .startsDark = true});
        // Set before HardlesAnimation starts the checks, because update dereferences it.
        water = &addWater(*this, {311, 190});
        markers.add({854, 400});
        lasers.HardlesAnimation();
        tiles.startClock();
    }

    void update() override {
        tiles.drive();
        lasers.swapBodies();
        markers.testEach();
        killOnOverlap(*this, *water);
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    // At about 76 points a second, 3 s carry the tile some 228 points before it turns.
    MovingTiles tiles{*this, 3s};
    const Sprite* water = nullptr;
};

} // namespace brackenfold
