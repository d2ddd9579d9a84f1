/*
 * Combines a moving tile, a laser, two halts and contact water. build fills the mechanics first
 * and then calls HardlesAnimation and startClock; from there update drives the tile, tests the
 * markers and swaps the laser bodies on each pass. The mechanics are members built from *this, so
 * they exist before build, a virtual call, can reach this class.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// Down two steps and through a laser, to a ferry.
class Level_29 final : public Level {
public:
    explicit Level_29(Stage stage)
        : Level(stage, {.number = 29,
                        .art = "Level_29_BG",
                        .start = {41, 625},
                        .goal = {967, 284},
                        .z = {.art = front, .character = front},
                        .tapSoundOnRun = true}) {}

private:
    void build() override {
        tiles.add({.picture = "Lvl_29_Tiles.png", .at = {670, 225}, .speed = {30, 0}});
        lasers.add({.set = flatLaser, .at = {490, 380}, .delay = 0.1s, .pause = 1s});
        // Nothing is kept from this call, as update makes no overlap test for the water.
        addContactWater(*this, {900, 55});
        markers.add({244, 578});
        markers.add({442, 414});
        lasers.HardlesAnimation();
        tiles.startClock();
    }

    void update() override {
        tiles.drive();
        markers.testEach();
        lasers.swapBodies();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    MovingTiles tiles{*this, 4s};
    Portal portal{*this, {468, 516}};
};

} // namespace brackenfold
