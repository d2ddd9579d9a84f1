/*
 * Lays out much the same course twice, with the second half 419 to 457 points to the right of the
 * first and a portal between them. The gates go in before the HUD, the hazards and markers after
 * it.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// The first portal. Each half is a drop through a laser and a dash past a hurdle.
class Level_19 final : public Level {
public:
    explicit Level_19(Stage stage)
        : Level(stage, {.number = 19, .art = "Level_19_BG", .start = {33, 520}, .goal = {957, 198}}) {}

private:
    void buildBeforeHud() override { portal.addGates({476, 197}, {476, 516}); }

    void build() override {
        lasers.add({.set = flatLaser, .at = {354, 454}, .delay = 0.1s, .pause = 1s, .startsDark = true});
        lasers.add({.set = flatLaser, .at = {810, 465}, .delay = 0.3s, .pause = 1s, .startsDark = true});
        // The back point has the same x as .to, so the line between those two is vertical, while
        // the one from .at slants by 4 points.
        addHurdle(*this, {.at = {424, 290}, .to = {420, 200}, .leg = 1s, .back = Vec2{420, 295}});
        addHurdle(*this, {.at = {843, 290}, .to = {840, 200}, .leg = 1s, .back = Vec2{840, 295}});
        markers.add({288, 490});
        markers.add({745, 490});
        lasers.HardlesAnimation();
    }

    void update() override {
        markers.testEach();
        lasers.swapBodies();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
    Portal portal{*this, {468, 516}};
};

} // namespace brackenfold
