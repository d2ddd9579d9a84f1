/*
 * Links two moving tiles, two shuttling hurdles, a laser and water that kills on overlap. build
 * places them and stores the water sprite, then starts the lasers and the tile clock. update tests
 * the water before it drives the tiles, then handles the halts and lasers.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/hurdle.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// A ferry to a lift, a hurdle on the top, then a drop through a laser.
class Level_33 final : public Level {
public:
    explicit Level_33(Stage stage)
        : Level(stage, {.number = 33,
                        .art = "Level_33_BG",
                        .start = {40, 600},
                        .goal = {957, 198},
                        .runPush = 40,
                        .gravity = -2000,
                        .z = allInFront}) {}

private:
    void build() override {
        tiles.add({.picture = "Lvl_33_Line.png", .at = {245, 380}, .speed = {30, 0}});
        // The lift: its speed is vertical and starts downwards, while the first tile starts to the
        // right. Both run on the one 5s clock.
        tiles.add({.picture = "Lvl_33_Line.png", .at = {473, 520}, .speed = {0, -30}});
        lasers.add({.set = flatLaser, .at = {864, 502}, .delay = 0.1s, .pause = 3s, .z = front});
        addHurdle(*this, {.at = {625, 685}, .to = {625, 585}, .leg = 0.8s, .z = front});
        addHurdle(*this, {.at = {852, 320}, .to = {852, 211}, .leg = 0.8s, .z = front});
        water = &addWater(*this, {407, 207});
        // Halves the pull from the level's -2000 to -1000 for what follows this halt.
        markers.add({263, 580}, {.gravity = -1000});
        markers.add({790, 580});
        lasers.HardlesAnimation();
        tiles.startClock();
    }

    void update() override {
        killOnOverlap(*this, *water);
        tiles.drive();
        markers.testEach();
        lasers.swapBodies();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    MovingTiles tiles{*this, 5s};
    Portal portal{*this, {468, 516}};
    // Not owned here; it points at the sprite made by addWater and stays null until build.
    const Sprite* water = nullptr;
};

} // namespace brackenfold
