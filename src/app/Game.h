#pragma once

#include "engine/Engine.h"
#include "platform/AdNetwork.h"
#include "platform/JavaBridge.h"
#include "platform/PushService.h"

#include <memory>

namespace brackenfold {

struct Services {
    AdNetwork& ads;
    PushService& push;
    JavaBridge& java;
};

/// Who asked for the last reward video.
enum class VideoFor { nobody = 0, levelComplete = 1, shop = 2 };

/// What outlives a screen. Every screen is handed this; nothing reaches it through a global.
struct Game {
    Engine& engine;
    Services services;
    std::unique_ptr<AdListener> adListener;

    /// Mirrors the saved balance; change it only through changeFeathers.
    int FeatherCNT = 0;
    /// The level being played, and from its win on the one after it. This is not the saved progress.
    int isSelectedLevel = 1;
    /// Result screens shown so far.
    int AdsCNT = 0;
    VideoFor WhichAds = VideoFor::nobody;
    /// A video has paid, and the screen that waits for it has not yet noticed.
    bool isVideoRunning = false;
    /// The banner has loaded.
    bool isBannerShow = false;
    /// The next level-complete popup follows a skip: it does not count towards the interstitial.
    bool isSkip = false;
    /// The same popup offers no reward.
    bool UseHint = false;
    /// Narrows some of the buttons.
    double Scale_XY = 1;
    /// Narrows the main menu.
    bool isIphon5 = false;
};

} // namespace brackenfold
