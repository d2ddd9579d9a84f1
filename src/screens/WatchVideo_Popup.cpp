/*
 * Runs a ten-second countdown beside a video button, then swaps both for Home and Replay. A tap on
 * a button goes to lockAndLeaveBy together with the call that leaves the popup. That call leads to
 * the level select or to a new scene of the selected level.
 */
#include "screens/WatchVideo_Popup.h"

#include "level/registry.h"

namespace brackenfold {

WatchVideo_Popup::WatchVideo_Popup(Stage stage) : Popup(stage, "WatchVideo_Popup", "LF_Popup.png", {515, 436}) {
    auto& countdown = ring.add<Sprite>(picture("WV_Progress.png"));
    countdown.position = ring.size / 2;
    countdown.reveal.sweep = Reveal::Sweep::clockwiseFromTop;
    countdown.run(act::sequence(act::revealTo(10s, 0), act::call([this] { showOfferOrExits(false); })));
    showOfferOrExits(true);
}

void WatchVideo_Popup::showOfferOrExits(bool offer) {
    ring.visible = video.sprite.visible = offer;
    home.sprite.visible = replay.sprite.visible = !offer;
}

void WatchVideo_Popup::onTap(Vec2 point) {
    if (home.isHit(point)) {
        lockAndLeaveBy(home, [this] { CallHome(); });
    } else if (replay.isHit(point) || video.isHit(point)) {
        // Replay and the video button end in the same call and differ only in the button passed
        // on.
        lockAndLeaveBy(replay.isHit(point) ? replay : video, [this] { CallReplay(); });
    }
}

void WatchVideo_Popup::CallReplay() {
    constexpr int lastFadingLevel = 40;
    auto level = CreateLevelScene(game, game.isSelectedLevel);
    // CreateLevelScene may give no scene; the level select is then the way out.
    if (!level) {
        CallHome();
    } else if (game.isSelectedLevel <= lastFadingLevel) {
        fadeTo(std::move(level));
    } else {
        game.engine.scenes.replace(std::move(level));
    }
}

} // namespace brackenfold
