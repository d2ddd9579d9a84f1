/*
 * Lets a finger drag one volume pin at a time and applies each change to the audio during the
 * drag. A press picks the slider, moves go to that one, and lifting the finger lets it go.
 */
#include "screens/SettingScreen.h"

#include "buildSettings.h"
#include "platform/ObjClass.h"
#include "screens/MainScreen.h"

namespace brackenfold {

void SettingScreen::onTouchesBegan(Vec2 point) {
    if (dragged) return;
    if (effects.isOnPin(point)) dragged = &effects;
    // Where a point is on both pins, music wins.
    if (music.isOnPin(point)) dragged = &music;
}

void SettingScreen::onTouchesMoved(Vec2 point) {
    if (!dragged || !dragged->dragTo(point.x)) return;
    if (dragged == &effects) {
        ChangeSound();
    } else {
        ChangeMusic();
    }
}

void SettingScreen::onTap(Vec2 point) {
    dragged = nullptr;
    if (back.isHit(point)) {
        Tap_Sound();
        back.press([this] { ReplaceBack(); });
    } else if (moreGames.isHit(point)) {
        Tap_Sound();
        moreGames.press([this] { OpeneMoreGame(); }, 0.2s);
    }
}

void SettingScreen::ChangeSound() {
    // Both volumes are set together, so the music's is passed back as it is. A slider at 0.5 gives
    // half the full effects volume.
    audio.setVolumes({.music = audio.volumes().music, .effects = effects.value() * sounds::fullVolumes.effects});
}

void SettingScreen::ChangeMusic() {
    audio.setVolumes({.music = music.value() * sounds::fullVolumes.music, .effects = audio.volumes().effects});
}

void SettingScreen::ReplaceBack() { fadeTo(createScene<MainScreen>(game)); }

void SettingScreen::OpeneMoreGame() { ObjClass::MoreGameLink(game, buildSettings::allGamesLink); }

} // namespace brackenfold
