/*
 * Places the gates in buildBeforeHud and the rest in build, which ends by starting the lasers, the
 * checks and the tile's clock. When the character enters the portal the checks stop for 0.2 s, so
 * update neither drives the tile nor refits the laser bodies until the new character appears.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// Through a laser to a portal over water, then through a cross of lasers.
class Level_49 final : public Level {
public:
    explicit Level_49(Stage stage)
        : Level(stage, {.number = 49,
                        .art = "Level_49_BG",
                        .start = {33, 520},
                        .goal = {957, 198},
                        .z = {.art = front, .goal = front, .character = front}}) {}

private:
    // The character comes out at the portal's respawn point, {468, 516}, not exactly at the exit
    // picture.
    void buildBeforeHud() override { portal.addGates({475, 355}, {490, 517}, front); }

    void build() override {
        tiles.add({.picture = "Lvl_49_Tiles.png", .at = {385, 283}, .speed = {25, 0}});
        lasers.add({.set = flatLaser, .at = {351, 457}, .delay = 0.1s, .pause = 1s, .z = front});
        // Shares its delay and pause with the next laser, so both arms of the cross come on
        // together, 0.2 s after the first laser.
        lasers.add({.set = flatLaser, .at = {757, 460}, .delay = 0.3s, .pause = 1s, .z = front});
        lasers.add({.set = straightLaser, .at = {778, 437}, .delay = 0.3s, .pause = 1s, .z = front});
        water = &addWater(*this, {311, 190});
        markers.add({691, 514});
        markers.add({885, 325});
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
    MovingTiles tiles{*this, 2s};
    Portal portal{*this, {468, 516}};
    const Sprite* water = nullptr;
};

} // namespace brackenfold
