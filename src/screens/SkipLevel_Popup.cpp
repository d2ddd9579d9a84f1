/*
 * Charges the price and sets UseHint and isSkip, by which Level_Complete withholds the rewards and
 * leaves the interstitial count alone.
 */
#include "screens/SkipLevel_Popup.h"

#include "app/savedProgress.h"
#include "screens/Level_Complete.h"

namespace brackenfold {

void SkipLevel_Popup::onTap(Vec2 point) {
    if (!confirm.isHit(point)) return;
    Touch_Disable();
    game.UseHint = true;
    changeFeathers(game, -feathers::skipPrice);
    confirm.press([this] { ReplaceLevel(); });
}

void SkipLevel_Popup::ReplaceLevel() {
    game.isSkip = true;
    fadeTo(createScene<Level_Complete>(game));
}

} // namespace brackenfold
