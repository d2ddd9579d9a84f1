/*
 * Counts the loss towards the interstitial and offers two ways out: the level select, or the same
 * level again, since game.isSelectedLevel is left unchanged.
 */
#include "screens/LevelFailed.h"

#include "level/registry.h"

namespace brackenfold {

LevelFailed::LevelFailed(Stage stage) : ResultPopup(stage, "LevelFailed", "LF_Popup.png") {
    home.open();
    replay.open();
    countTowardsInterstitial();
}

void LevelFailed::onTap(Vec2 point) {
    if (home.isHit(point)) {
        lockAndLeaveBy(home, [this] { CallHome(); });
    } else if (replay.isHit(point)) {
        lockAndLeaveBy(replay, [this] { CallReplay(); });
    }
}

void LevelFailed::CallReplay() { startCurrentLevel(game); }

} // namespace brackenfold
