/*
 * Draws the level's title and keeps the skip button's picture in step with the feather balance.
 * refresh() compares the balance with the skip price and stores the answer, and a later press acts
 * on that stored answer, so a change of balance counts only after another refresh().
 */
#include "level/LevelHud.h"

#include "app/savedProgress.h"
#include "screens/ShopScreen.h"
#include "screens/SkipLevel_Popup.h"

namespace brackenfold {

LevelHud::LevelHud(GameLayer& layer, int levelNumber) : layer(layer) {
    auto& title = layer.add<Label>("Level : " + std::to_string(levelNumber), gameText(35, black));
    title.scale = layer.layout().scale();
    title.position = {layer.layout().centre().x, 737 * title.scale.y};
    title.opacity = 180;
    refresh();
}

void LevelHud::refresh() {
    counter.refresh();
    canPayForSkip = layer.game.FeatherCNT >= feathers::skipPrice;
    skip.sprite.setPicture(layer.picture(canPayForSkip ? "PA_Skip_1.png" : "PA_Skip_2.png"));
}

void LevelHud::pressSkipButton() {
    layer.Tap_Sound();
    skip.press([this] {
        if (canPayForSkip) {
            layer.game.engine.scenes.push(createScene<SkipLevel_Popup>(layer.game));
        } else {
            openShop(layer.game);
        }
    });
}

} // namespace brackenfold
