/*
 * Plays a loading animation while two timers, started together in init, bring up the ad after one
 * second and the level after two.
 */
#include "app/LoadingScreen.h"

#include "engine/scene/actions.h"
#include "level/registry.h"
#include "platform/ObjClass.h"

namespace brackenfold {

LoadingScreen::LoadingScreen(Stage stage) : Screen(stage, "LoadingScreen") {
    addCentred("MS_BG.png");
    addCentred("MS_BG2.png");
    // The run takes the same two seconds as levelTimer, so it ends as the level is due.
    addSprite("Cher_Ani_1.png", {.at = {145, 185}}).run(act::moveTo(2s, layout().point({915, 185})));
    addCentred("Loading_1.png").run(act::forever(act::animate(pictures("Loading", 1, 3), 0.3s)));
}

void LoadingScreen::init() {
    adTimer.once(1s);
    levelTimer.once(2s);
}

void LoadingScreen::ShowFullAds() { ObjClass::ShowadmobFullAd(game); }

void LoadingScreen::ChangeLvl() { startCurrentLevel(game); }

} // namespace brackenfold
