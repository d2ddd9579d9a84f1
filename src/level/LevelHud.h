#pragma once

#include "app/FeatherCounter.h"
#include "app/ScreenButton.h"

namespace brackenfold {

/// The feather counter, the skip button and the level's number.
class LevelHud {
public:
    LevelHud(GameLayer& layer, int levelNumber);

    /// Follows the balance.
    void refresh();

    bool isOnSkipButton(Vec2 point) const { return skip.isHit(point); }
    /// Offers the skip, or the shop to a player who cannot pay for it.
    void pressSkipButton();

private:
    GameLayer& layer;
    FeatherCounter counter{layer, {125, 740}, opaque};
    ScreenButton skip{layer.addSprite("PA_Skip_1.png", {.at = {950, 730}})};
    bool canPayForSkip = false;
};

} // namespace brackenfold
