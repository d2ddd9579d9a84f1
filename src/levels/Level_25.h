/*
 * Drops hurdles between the start and the first halt marker, and sets a moving hurdle on either
 * side of a portal. A timer does the dropping; update() only tests the markers.
 */
#pragma once

#include "levels/mechanics/HaltMarkers.h"
#include "levels/mechanics/Portal.h"
#include "levels/mechanics/falling.h"
#include "levels/mechanics/hurdle.h"

namespace brackenfold {

/// The first falling hurdles, and a hurdle on either side of the portal.
class Level_25 final : public Level {
public:
    explicit Level_25(Stage stage)
        : Level(stage, {.number = 25,
                        .art = "Level_25_BG",
                        .start = {33, 520},
                        .goal = {957, 198},
                        .runPush = 30,
                        .z = allInFront}) {}

private:
    void buildBeforeHud() override { portal.addGates({470, 196}, {513, 406}, front); }

    void build() override {
        // The art is raised to front in this level, so a hurdle on a lower layer would be hidden
        // behind it.
        addHurdle(*this, {.at = {421, 282}, .to = {421, 196}, .leg = 1s, .z = front});
        addHurdle(*this, {.at = {787, 414}, .to = {735, 290}, .leg = 1s, .rotation = 20, .z = front});
        markers.add({310, 490});
        markers.add({745, 490});
        spawner.every(0.8s);
        startChecks();
    }

    void update() override { markers.testEach(); }

    // Falls 620 points in 0.8 s, about 775 a second on average. The spawner's interval is also 0.8
    // s.
    void HardlesLineCome() { dropHurdle(*this, {.x = 246, .endY = 160, .time = 0.8s, .startY = 780}); }

    HaltMarkers markers{*this};
    Portal portal{*this, {542, 418}};
    Timer spawner = timer([this] { HardlesLineCome(); });
};

} // namespace brackenfold
