/*
 * Either pops the shop or starts the wait for a video, whose feathers are added by
 * ObjClass::reward.
 */
#include "screens/ShopScreen.h"

namespace brackenfold {

void ShopScreen::onTap(Vec2 point) {
    if (back.isHit(point)) {
        leaveBy(back, [this] { ReplaceBack(); });
    } else if (video.isHit(point)) {
        Tap_Sound();
        video.press([] {});
        videoWait.Replace_Video();
    }
}

void openShop(Game& game) { game.engine.scenes.push(createScene<ShopScreen>(game)); }

} // namespace brackenfold
