/*
 * Drops hurdles in two columns on a shared timer while two more shuttle further on. Each
 * HurdlePile holds the settings of its column, so a spawner tick just asks both to drop; update is
 * left with the halts.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// Two fast columns of falling hurdles on the way down, two shuttling ones on the way up.
class Level_34 final : public Level {
public:
    explicit Level_34(Stage stage)
        : Level(stage, {.number = 34,
                        .art = "Level_34_BG",
                        .start = {27, 495},
                        .goal = {978, 395},
                        .runPush = 40,
                        .hazardTurning = Turning::free}) {}

private:
    void build() override {
        addHurdle(*this, {.at = {633, 355}, .to = {672, 262}, .leg = 0.8s, .rotation = -20});
        addHurdle(*this, {.at = {779, 417}, .to = {825, 336}, .leg = 0.8s, .rotation = -20});
        markers.add({273, 497});
        markers.add({501, 360});
        // Equals the 0.5s drop time, so one hurdle lands about as the next sets off.
        spawner.every(0.5s);
        startChecks(0.1s);
    }

    void update() override { markers.testEach(); }

    void HardlesLineCome() {
        left.drop();
        right.drop();
    }

    HaltMarkers markers{*this};
    HurdlePile left{*this, {.x = 244, .endY = 345, .time = 0.5s}};
    // Ends 139 lower than the left column, in keeping with its halt, which lies 137 below the
    // first.
    HurdlePile right{*this, {.x = 468, .endY = 206, .time = 0.5s}};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
