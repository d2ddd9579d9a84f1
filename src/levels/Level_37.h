/*
 * Mixes a ferry, a spring, two halts, water and a timed stream of hazards. A spawner tick releases
 * a falling line and a sliding hurdle into the same spawned list, so one overlap test in update
 * covers both kinds. The water has its own test through the pointer that build stores.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/MovingTiles.h"
#include "levels/mechanics/Spring.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/overlapDeath.h"
#include "levels/mechanics/slidingHurdle.h"
#include "levels/mechanics/water.h"

namespace brackenfold {

/// A falling line, the first sliding hurdles, a ferry and a spring.
class Level_37 final : public Level {
public:
    explicit Level_37(Stage stage)
        : Level(stage, {.number = 37,
                        .art = "Level_37_BG",
                        .start = {60, 600},
                        .goal = {960, 515},
                        .runPush = 50,
                        .speedLimit = 10'000,
                        .gravity = -1500,
                        .character = shadowWren,
                        .z = allInFront,
                        .touchDelay = 3s}) {}

private:
    void build() override {
        tiles.add({.picture = "Lvl_29_Tiles.png", .at = {580, 222}, .speed = {30, 0}});
        spring.add({.from = {820, 246}, .to = {890, 510}});
        // Has to happen before the first update, which dereferences this pointer.
        water = &addWater(*this, {633, 46});
        markers.add({242, 588});
        markers.add({416, 421});
        spawner.every(1s);
        startChecks();
        tiles.startClock();
    }

    void update() override {
        tiles.drive();
        spring.test();
        markers.testUntilHit();
        killOnOverlap(*this, *water);
        spawned.killOnOverlap();
    }

    void HardlesLineCome() {
        dropLine(spawned, {.x = 250, .endY = 390, .time = 1.5s});
        // Waits 1s and then slides for 1.7s, 2.7s in all against a 1s tick, so up to three of
        // these can be present at once, two of them moving.
        slideHurdle(spawned, {.from = {330, 370}, .to = {845, 370}, .delay = 1s, .time = 1.7s});
    }

    HaltMarkers markers{*this};
    // Built with a reference to markers, which must therefore come first.
    Spring spring{*this, markers};
    MovingTiles tiles{*this, 2s};
    const Sprite* water = nullptr;
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
