/*
 * Leads past one laser and a small hurdle to a portal, and beyond it through two crossed lasers.
 * Each update() tests the halt markers before it swaps the laser bodies.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Down a shaft past a small hurdle to the portal, then through a cross of lasers.
class Level_23 final : public Level {
public:
    explicit Level_23(Stage stage)
        : Level(stage, {.number = 23, .art = "Level_23_BG", .start = {33, 520}, .goal = {957, 198}}) {}

private:
    void buildBeforeHud() override { portal.addGates({514, 202}, {490, 520}); }

    void build() override {
        lasers.add({.set = flatLaser, .at = {351, 457}, .delay = 0.1s, .pause = 1s});
        lasers.add({.set = flatLaser, .at = {757, 460}, .delay = 0.3s, .pause = 1s});
        // Shares the delay and pause of the flat laser it crosses, so the two keep the same
        // timing.
        lasers.add({.set = straightLaser, .at = {778, 437}, .delay = 0.3s, .pause = 1s});
        // Stays at height 300 and moves 75 points sideways, hence the quarter turn.
        addHurdle(*this, {.at = {375, 300}, .to = {450, 300}, .leg = 1s, .rotation = 90, .scale = {0.6, 0.6}});
        markers.add({288, 490});
        markers.add({745, 490});
        lasers.HardlesAnimation();
    }

    void update() override {
        markers.testUntilHit();
        lasers.swapBodies();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    Portal portal{*this, {468, 516}};
};

} // namespace brackenfold
