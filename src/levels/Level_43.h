#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/falling.h"

namespace brackenfold {

/// Over a hump under two columns of falling hurdles, through the portal, and down past a laser.
class Level_43 final : public Level {
public:
    explicit Level_43(Stage stage)
        : Level(stage, {.number = 43, .art = "Level_43_BG", .start = {27, 200}, .goal = {978, 215}}) {}

private:
    void build() override {
        portal.addGates({470, 196}, {513, 406}, front);
        lasers.add({.set = flipLaser, .at = {752, 387}, .delay = 0.4s, .pause = 0.3s});
        markers.add({273, 497});
        markers.add({501, 360});
        lasers.HardlesAnimation();
        spawner.every(0.5s);
        startChecks(0.1s); // until the portal, which makes it every frame
    }

    void update() override {
        lasers.swapBodies();
        markers.testEach();
        spawned.killOnOverlap();
    }

    void HardlesLineCome() {
        for (const double x : {190, 300}) dropBodilessHurdle(spawned, {.x = x, .endY = 180, .time = 0.5s});
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    Portal portal{*this, {542, 418}};
    SpawnedHazards spawned{*this};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
