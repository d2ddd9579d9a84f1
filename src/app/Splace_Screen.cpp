/*
 * Picks landscape or portrait pictures by the window's shape, and moves on to the main screen when
 * the timer from init runs out. A square window counts as portrait.
 */
#include "app/Splace_Screen.h"

#include "screens/MainScreen.h"

namespace brackenfold {

Splace_Screen::Splace_Screen(Stage stage) : Screen(stage, "Splace_Screen", Overlay::none) {
    const bool wide = layout().isLandscape();
    addSprite(wide ? "TZ_SpaceScreenLandscape.png" : "TZ_SpaceScreenPortrait.png", {.at = {512, 384}});
    addSprite(wide ? "SpaceScreenLandscape.png" : "SpaceScreenPortrait.png", {.at = {512, 384}, .scale = {0.8, 1}});
}

void Splace_Screen::Goto_MainScreen() { game.engine.scenes.replace(createScene<MainScreen>(game)); }

} // namespace brackenfold
