/*
 * Runs two lasers, two tiles, water and two markers under a gravity of -2000, which the first
 * marker halves. build places them and then starts the checks and the clock, and update works
 * through them each frame.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// In doubled gravity: two quick lasers, a ferry, and a lift to the last feather.
class Level_50 final : public Level {
public:
    explicit Level_50(Stage stage)
        : Level(stage, {.number = 50,
                        .art = "Level_50_BG",
                        .start = {40, 290},
                        .goal = {957, 480},
                        .runPush = 25,
                        .gravity = -2000,
                        .z = allInFront}) {}

private:
    void build() override {
        tiles.add({.picture = "Lvl_50_Tiles.png", .at = {552, 222}, .speed = {35, 0}});
        // Sinks first: at about 36 points a second for 5 s it goes from 402 down to roughly 222,
        // then climbs back.
        tiles.add({.picture = "Lvl_50_Tiles.png", .at = {822, 402}, .speed = {0, -35}});
        lasers.add(
            {.set = straightLaser, .at = {362, 375}, .delay = 0.1s, .pause = 0.3s, .startsDark = true, .z = front});
        lasers.add(
            {.set = straightLaser, .at = {222, 375}, .delay = 0.1s, .pause = 0.3s, .startsDark = true, .z = front});
        // Must be set before the checks start, since update reads it first.
        water = &addWater(*this, {780, 88}, {1, 1.5});
        // From this hit on gravity is -1000; the marker below carries none and leaves it as it is.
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
    const Sprite* water = nullptr;
};

} // namespace brackenfold
