/*
 * Runs a ferry, a laser, a spring and falling lines from one update. The ferry is added in
 * buildBeforeHud and the other mechanics in build, which also stores the water for the overlap
 * test. The spawner feeds spawned through HardlesLineCome, and update tests those lines.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Spring.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// A ferry, a laser, the first spring, and falling lines on the ledge above.
class Level_30 final : public Level {
public:
    explicit Level_30(Stage stage)
        : Level(stage, {.number = 30,
                        .art = "Level_30_BG",
                        .start = {65, 250},
                        .goal = {957, 577},
                        .runPush = 40,
                        .z = allInFront,
                        .uprightOnWin = true}) {}

private:
    void buildBeforeHud() override { tiles.add({.picture = "Lvl_29_Tiles.png", .at = {240, 178}, .speed = {30, 0}}); }

    void build() override {
        lasers.add({.set = straightLaser, .at = {502, 322}, .delay = 0.1s, .pause = 0.4s, .z = front});
        // Must be set before update runs, because update dereferences the pointer, which starts
        // out null.
        water = &addWater(*this, {317, 47});
        spring.add({.from = {580, 198}, .to = {640, 575}, .springMoves = false});
        markers.add({667, 572}, {.visible = true});
        lasers.HardlesAnimation();
        spawner.every(1.5s);
        tiles.startClock();
    }

    void update() override {
        tiles.drive();
        spring.test();
        // There is no return here, so on the pass that stops the checks the water, line and laser
        // steps below still run once.
        if (markers.testEach()) stopChecks();
        killOnOverlap(*this, *water);
        spawned.killOnOverlap();
        lasers.swapBodies();
    }

    void HardlesLineCome() {
        dropLine(spawned, {.x = 750, .endY = 450, .time = 1.5s});
        dropLine(spawned, {.x = 800, .endY = 450, .time = 1.8s});
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    // Takes markers by reference, so markers has to be declared above it.
    Spring spring{*this, markers};
    MovingTiles tiles{*this, 4s};
    const Sprite* water = nullptr;
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
