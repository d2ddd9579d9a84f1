/*
 * Builds two crosses of lasers and four halt markers on the way down, under twice the default
 * gravity. All lasers are in place before the one call that animates them, and each update() swaps
 * their bodies before it tests the markers.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Lasers.h"

namespace brackenfold {

/// Down the steps in doubled gravity, halted on each, through two crosses of lasers.
class Level_22 final : public Level {
public:
    explicit Level_22(Stage stage)
        : Level(stage, {.number = 22,
                        .art = "Level_22_BG",
                        .start = {30, 606},
                        .goal = {966, 392},
                        .runPush = 30,
                        .gravity = -2000}) {}

private:
    void build() override {
        lasers.add({.set = flatLaser, .at = {327, 570}, .delay = 0.1s, .pause = 1s, .startsDark = true});
        lasers.add({.set = flatLaser, .at = {654, 348}, .delay = 0.3s, .pause = 1s, .startsDark = true});
        // Crosses the first flat laser, 23 points to the right of its place and 23 above it.
        // Moving one without the other would pull the cross apart.
        lasers.add({.set = straightLaser, .at = {350, 593}, .delay = 0.5s, .pause = 1s, .startsDark = true});
        lasers.add({.set = straightLaser, .at = {677, 373}, .delay = 0.5s, .pause = 1s, .startsDark = true});
        markers.add({252, 606});
        markers.add({424, 486});
        markers.add({603, 363});
        markers.add({760, 264});
        lasers.HardlesAnimation();
    }

    void update() override {
        lasers.swapBodies();
        markers.testUntilHit();
    }

    Lasers lasers{*this};
    HaltMarkers markers{*this};
};

} // namespace brackenfold
