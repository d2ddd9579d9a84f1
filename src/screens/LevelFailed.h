/*
 * Declares the popup for a lost level, whose two buttons lead home or back into play.
 */
#pragma once

#include "screens/ResultPopup.h"

namespace brackenfold {

class LevelFailed final : public ResultPopup {
public:
    explicit LevelFailed(Stage stage);

private:
    void onTap(Vec2 point) override;
    void CallReplay();

    ScreenButton home{addSprite("LF_Home.png", {.at = {397, 315}})};
    ScreenButton replay{addSprite("LF_Replay.png", {.at = {647, 315}})};
};

} // namespace brackenfold
