#pragma once

#include "app/FeatherCounter.h"
#include "screens/ResultPopup.h"
#include "screens/VideoWait.h"

namespace brackenfold {

/// Opens the next level, and for a first win offers one of two rewards before the ways on.
class Level_Complete final : public ResultPopup {
public:
    explicit Level_Complete(Stage stage);

private:
    void onTap(Vec2 point) override;
    void uncovered() override { counter.refresh(); }

    void addBadge();
    /// True if the level had never been completed.
    bool openNextLevel();
    void showRewardsOrExits(bool rewards);
    void ViewButton() { showRewardsOrExits(false); }

    bool canChooseReward() const { return !coinsTaken && !videoPressed && !videoWait.isWaiting(); }
    void askForVideo();
    void takeCoins();
    void CallReplay();

    ScreenButton video{addSprite("LCS_VideoBtn.png", {.at = {397, 315}})};
    ScreenButton coins{addSprite("LCS_CoinBtn.png", {.at = {647, 315}})};
    ScreenButton home{addSprite("LF_Home.png", {.at = {288, 315}})};
    ScreenButton next{addSprite("LCS_Next.png", {.at = {740, 315}})};
    ScreenButton restart{addSprite("LCS_Restart.png", {.at = {520, 315}})};
    FeatherCounter counter{*this};
    ScreenButton plus{addSprite("LS_Plus.png", {.at = {1000, 710}})};
    VideoWait videoWait{*this, VideoFor::levelComplete};

    bool coinsTaken = false;
    /// From the tap on the video button until its wait begins.
    bool videoPressed = false;
};

} // namespace brackenfold
