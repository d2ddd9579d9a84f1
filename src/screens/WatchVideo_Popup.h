#pragma once

#include "screens/Popup.h"

namespace brackenfold {

/// Offers another try under a countdown, and after it Home and Replay. No screen opens it yet.
class WatchVideo_Popup final : public Popup {
public:
    explicit WatchVideo_Popup(Stage stage);

private:
    void onTap(Vec2 point) override;
    void showOfferOrExits(bool offer);
    void CallHome() const { fadeToLevelSelect(); }
    void CallReplay();

    Sprite& ring = addSprite("WV_ProgressBG.png", {.at = {500, 425}, .scale = {1, game.Scale_XY}});
    ScreenButton video{addSprite("WV_VideoBtn.png", {.at = {508, 263}})};
    ScreenButton home{addSprite("LF_Home.png", {.at = {397, 315}})};
    ScreenButton replay{addSprite("LF_Replay.png", {.at = {647, 315}})};
};

} // namespace brackenfold
