#pragma once

#include "screens/Popup.h"
#include "screens/VideoWait.h"

namespace brackenfold {

/// Gives feathers for a video. It is always pushed, and its back button returns to the screen beneath.
class ShopScreen final : public Popup {
public:
    explicit ShopScreen(Stage stage) : Popup(stage, "ShopScreen", "Shop_Popup.png", {516, 431}) {}

private:
    void onTap(Vec2 point) override;
    void ReplaceBack() { game.engine.scenes.pop(); }
    /// The shop is uncovered only if its pop took a popup that a late reward pushed in the same frame.
    void uncovered() override { cancelLeaving(); }

    ScreenButton video{addSprite("Shop_Button_1.png", {.at = {515, 560}})};
    ScreenButton back{addBackButton({1, 1}, 2)};
    VideoWait videoWait{*this, VideoFor::shop};
};

void openShop(Game& game);

} // namespace brackenfold
