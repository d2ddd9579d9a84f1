/*
 * Takes the character over two stretches of water on ferries, past lasers in between. build adds
 * the pieces and stores the water sprite before it starts the lasers and the tile clock. update
 * drives the ferries first and then tests halts and water, ending with the laser bodies.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// Two ferries, with two lasers on the island between them.
class Level_46 final : public Level {
public:
    explicit Level_46(Stage stage)
        : Level(stage, {.number = 46,
                        .art = "Level_46_BG",
                        .start = {35, 300},
                        .goal = {967, 284},
                        .z = {.art = front, .character = front}}) {}

private:
    void build() override {
        tiles.add({.picture = "Lvl_46_Tiles_1.png", .at = {170, 225}, .speed = {23, 0}});
        // Moves about one and a half times as fast as the first ferry, 36 against 23, on the same
        // 4s clock.
        tiles.add({.picture = "Lvl_46_Tiles_2.png", .at = {670, 225}, .speed = {36, 0}});
        lasers.add({.set = straightLaser, .at = {410, 372}, .delay = 0.1s, .pause = 1s});
        // Same timing as the first laser, 113 further right, so both work in step.
        lasers.add({.set = straightLaser, .at = {523, 372}, .delay = 0.1s, .pause = 1s});
        // One sprite stretched 1.9 times in width, so a single overlap test is enough in update.
        water = &addWater(*this, {658, 50}, {1.9, 1});
        markers.add({244, 578});
        markers.add({442, 414});
        lasers.HardlesAnimation();
        tiles.startClock();
    }

    void update() override {
        tiles.drive();
        markers.testEach();
        killOnOverlap(*this, *water);
        lasers.swapBodies();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    MovingTiles tiles{*this, 4s};
    Portal portal{*this, {468, 516}};
    const Sprite* water = nullptr;
};

} // namespace brackenfold
