/*
 * Joins a ferry, a laser, a shuttling hurdle, water and a column of dropped hurdles. The ferry is
 * added in its own hook, and build adds the rest and starts the clock for it. update drives the
 * ferry, tests the halts and the water, and then swaps the laser bodies.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/hurdle.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// A hurdle, a drop through a laser onto a ferry, and falling hurdles on the far bank.
class Level_38 final : public Level {
public:
    explicit Level_38(Stage stage)
        : Level(stage, {.number = 38,
                        .art = "Level_38_BG",
                        .start = {12, 574},
                        .goal = {957, 198},
                        .z = {.art = front, .goal = front, .character = front}}) {}

private:
    void buildBeforeHud() override { tiles.add({.picture = "Lvl_29_Tiles.png", .at = {540, 145}, .speed = {30, 0}}); }

    void build() override {
        lasers.add({.set = flatLaser, .at = {607, 363}, .delay = 0.1s, .pause = 2s});
        addHurdle(*this, {.at = {340, 523}, .to = {340, 430}, .leg = 1s});
        water = &addWater(*this, {633, 46});
        // Sets gravity to -1000 from this halt on; the level's own settings name no gravity.
        markers.add({520, 417}, {.gravity = -1000});
        markers.add({800, 288});
        lasers.HardlesAnimation();
        spawner.every(0.8s);
        tiles.startClock();
    }

    void update() override {
        tiles.drive();
        markers.testEach();
        // The result tells whether the water killed on this pass; if so the character is hidden,
        // and the laser step still follows.
        if (killOnOverlap(*this, *water)) character.sprite().visible = false;
        lasers.swapBodies();
    }

    void HardlesLineCome() { dropHurdle(*this, {.x = 840, .endY = 170, .time = 0.8s}); }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    MovingTiles tiles{*this, 4s};
    Portal portal{*this, {468, 516}};
    const Sprite* water = nullptr;
    // Declared last, so it is destroyed first, before the members above it.
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
