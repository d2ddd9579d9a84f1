#pragma once

#include "app/BannerStrip.h"

namespace brackenfold {

/// The overlay on nearly every screen. Besides the banner strip it brings a lockout and a Back key of its own. Being
/// on top it hears the key first, so a screen that wants to go elsewhere has the last word.
class BannerScaleView final : public GameLayer {
public:
    static constexpr int z = 100'000;

    explicit BannerScaleView(Stage stage) : GameLayer(stage) { startLockout(); }

    void Touch_Enable() override {
        GameLayer::Touch_Enable();
        KeyBackOn();
    }

private:
    void onBackKey() override { fadeToLevelSelect(); }

    BannerStrip strip{*this};
};

} // namespace brackenfold
