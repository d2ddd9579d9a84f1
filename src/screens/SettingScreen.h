/*
 * Declares the popup with two volume sliders, which start from the audio's present volumes.
 */
#pragma once

#include "app/sounds.h"
#include "screens/Popup.h"
#include "screens/VolumeSlider.h"

namespace brackenfold {

/// The two volumes, which last until the game is closed.
class SettingScreen final : public Popup {
public:
    explicit SettingScreen(Stage stage) : Popup(stage, "SettingScreen", "SS_Popup.png", {516, 431}) {}

private:
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTap(Vec2 point) override;
    void touchCancelled(int /*finger*/) override { dragged = nullptr; }

    void ChangeSound();
    void ChangeMusic();
    void ReplaceBack();
    void OpeneMoreGame();

    Audio& audio = game.engine.host.audio;
    ScreenButton moreGames{addSprite("SS_MoreGame.png", {.at = {517, 310}, .scale = narrow()})};
    // Reads audio, which must therefore be declared above. The division undoes the scaling in
    // ChangeSound: a volume of 0.4 against a full one of 0.8 gives 0.5.
    VolumeSlider effects{*this, 520, audio.volumes().effects / sounds::fullVolumes.effects};
    VolumeSlider music{*this, 445, audio.volumes().music / sounds::fullVolumes.music};
    ScreenButton back{addBackButton(narrow(), 2)};
    // Points at effects or music, or is null while neither is held.
    VolumeSlider* dragged = nullptr;
};

} // namespace brackenfold
