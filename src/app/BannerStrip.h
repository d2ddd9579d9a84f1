#pragma once

#include "app/GameLayer.h"

namespace brackenfold {

/// The backdrop of the banner ad: over everything else, and hidden until the banner has loaded.
class BannerStrip {
public:
    explicit BannerStrip(GameLayer& layer)
        : sprite(layer.addCentred("Ad_BlackPart_100.png")), game(layer.game),
          poll(layer.timer([this] { BannerShow(); })) {
        sprite.globalZ = 1;
        sprite.visible = false;
        poll.everyFrame();
    }

    Sprite& sprite;

private:
    void BannerShow() {
        if (!game.isBannerShow) return;
        poll.stop();
        sprite.visible = true;
    }

    const Game& game;
    Timer poll;
};

} // namespace brackenfold
