#pragma once

#include "platform/ObjClass.h"
#include "screens/Popup.h"

namespace brackenfold {

/// What follows a level, won or lost.
class ResultPopup : public Popup {
protected:
    ResultPopup(Stage stage, std::string name, const std::string& panelPicture)
        : Popup(stage, std::move(name), panelPicture, {515, 436}) {
        playOpenAnimation(panel, 0s, 0.2s);
    }

    /// Every third result shows the interstitial.
    void countTowardsInterstitial() {
        if (++game.AdsCNT % 3 == 0) adTimer.once(0s);
    }

    void CallHome() const { fadeToLevelSelect(); }

private:
    void onBackKey() final { CallHome(); }
    void ShowFullAds() { ObjClass::ShowadmobFullAd(game); }

    Timer adTimer = timer([this] { ShowFullAds(); });
};

} // namespace brackenfold
