/*
 * Declares the title screen, which creates its pictures, buttons and timer through member
 * initialisers, before the constructor's body animates and adjusts them.
 */
#pragma once

#include "app/BannerStrip.h"
#include "app/Screen.h"
#include "app/ScreenButton.h"

namespace brackenfold {

/// The title. A tap anywhere off its three buttons leads to the level select.
class MainScreen final : public Screen {
public:
    explicit MainScreen(Stage stage);

private:
    void onTouchesEnded(Vec2 point) override;

    Sprite& addTitle();
    void compressLayout();
    // Drawn anew at each call, so a caller that needs the same pause twice has to keep it.
    Seconds randomPause() const { return Seconds(game.engine.random.integer(2, 4)); }

    void OpenSetting();
    void OpeneMoreGame();
    void ReplaceLevel() const { fadeToLevelSelect(); }

    // Members are initialised in this order, so the backdrops are added before the title and the
    // buttons.
    BannerStrip strip{*this};
    Sprite& background = addCentred("MS_BG.png");
    Sprite& foreground = addCentred("MS_BG2.png");
    Sprite& title = addTitle();
    ScreenButton settings{addSprite("MS_Setting.png", {.at = {40, 740}})};
    Sprite& caption = addSprite("MS_TaptoPlay.png", {.at = {516, 185}});
    Sprite& feather = addSprite("MS_Featehre.png", {.at = {915, 210}});
    Sprite& wren = addSprite("Cher_Ani_1.png", {.at = {145, 185}});
    ScreenButton moreGames{addSprite("MS_MoreGame.png", {.at = {967, 390}})};
    ScreenButton shop{addSprite("MS_ShopBtn.png", {.at = {40, 675}})};
    // Idle until a tap off the buttons calls once() on it.
    Timer playTimer = timer([this] { ReplaceLevel(); });
};

} // namespace brackenfold
