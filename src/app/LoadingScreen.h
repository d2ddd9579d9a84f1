#pragma once

#include "app/Screen.h"

namespace brackenfold {

/// The wren runs across, an interstitial shows, and the current level starts. No screen opens it yet.
class LoadingScreen final : public Screen {
public:
    explicit LoadingScreen(Stage stage);

private:
    void init() override;
    void ShowFullAds();
    void ChangeLvl();

    Timer adTimer = timer([this] { ShowFullAds(); });
    Timer levelTimer = timer([this] { ChangeLvl(); });
};

} // namespace brackenfold
