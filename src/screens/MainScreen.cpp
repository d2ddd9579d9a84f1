/*
 * Animates the title and sends each tap to settings, shop, the link or the level select. The
 * constructor also starts the ad listener and, where game.isIphon5 is set, squeezes the layout
 * sideways. Settings and shop are pushed over this screen, while play fades to the level select
 * after a short timer.
 */
#include "screens/MainScreen.h"

#include "buildSettings.h"
#include "platform/ObjClass.h"
#include "screens/SettingScreen.h"
#include "screens/ShopScreen.h"

namespace brackenfold {

MainScreen::MainScreen(Stage stage) : Screen(stage, "MainScreen", Overlay::none) {
    // The pause is drawn once, when the loop is built, so every turn waits equally long.
    settings.sprite.run(act::forever(act::wait(randomPause()), act::rotateBy(1.5s, 720)));
    if (game.isIphon5) compressLayout();
    ObjClass::ShowBannerAds(game);
}

Sprite& MainScreen::addTitle() {
    constexpr Placement place{.at = {531, 568}};
    constexpr Seconds blink = 0.2s;
    // Both eye loops share this draw to stay in step: a pause of 3 s gives each a cycle of 3.2 s.
    const Seconds pause = randomPause();

    Sprite& lettering = addSprite("MS_Title.png", place);
    addSprite("MS_Title_Cher_1.png", place).run(act::forever(act::animate(pictures("MS_Title_Cher", 1, 3), 0.2s)));
    addSprite("MS_Title_Cher_EyeOpen.png", place)
        .run(act::forever(act::wait(pause), act::hide(), act::wait(blink), act::show()));
    addSprite("MS_Title_Cher_EyeClose.png", place)
        .run(act::forever(act::wait(pause), act::show(), act::wait(blink), act::hide()));
    return lettering;
}

void MainScreen::compressLayout() {
    position.x += 113 * layout().scale().y;
    // The factor of 1.285 below undoes this for the covers, as 0.78 * 1.285 is about 1.002.
    scale.x *= 0.78;
    // The backdrops must still cover the window, and the buttons stay at its edges.
    for (Sprite* cover : {&background, &foreground, &strip.sprite}) cover->scale.x *= 1.285;
    settings.sprite.position = layout().point({-82, 720});
    shop.sprite.position = layout().point({-82, 647});
    moreGames.sprite.position = layout().point({1108, 390});
}

void MainScreen::onTouchesEnded(Vec2 point) {
    Tap_Sound();
    if (settings.isHit(point)) {
        Touch_Disable();
        settings.press([this] { OpenSetting(); });
    } else if (shop.isHit(point)) {
        Touch_Disable();
        shop.press([this] { openShop(game); });
    } else if (moreGames.isHit(point)) {
        moreGames.press([this] { OpeneMoreGame(); });
    } else {
        // With input left on, a second tap could open a popup in the 0.3 s before the fade.
        Touch_Disable();
        playTimer.once(0.3s);
    }
}

void MainScreen::OpenSetting() { game.engine.scenes.push(createScene<SettingScreen>(game)); }

void MainScreen::OpeneMoreGame() { ObjClass::MoreGameLink(game, buildSettings::otherGameLink); }

} // namespace brackenfold
