/*
 * Covers a layer while a reward video is awaited. Replace_Video starts the wait, and the video's
 * progress is learnt by polling a flag in the shared Game, not through a callback. Either the poll
 * or the time limit leads to end, which uncovers the layer.
 */
#include "screens/VideoWait.h"

#include "engine/scene/actions.h"
#include "platform/ObjClass.h"

namespace brackenfold {

VideoWait::VideoWait(GameLayer& layer, VideoFor asker)
    : game(layer.game), asker(asker), cover(layer.add<ImageMenu>()), spinner(layer.addCentred("LF_loading.png")),
      poll(layer.timer([this] { update(); })), giveUp(layer.timer([this] { Video_NotAvailable(); })) {
    cover.position = layer.layout().centre();
    Button& item = cover.addItem(layer.picture("Loading_BG.png"));
    item.scale = layer.layout().scale();
    item.opacity = 180;
    spinner.run(act::forever(act::rotateBy(2s, 720)));
    showCover(false);
}

void VideoWait::Replace_Video() {
    game.WhichAds = asker;
    // Cleared before the request, so that a true left by an earlier video cannot end this wait at
    // the first poll.
    game.isVideoRunning = false;
    ObjClass::rewardAd(game);
    showCover(true);
    poll.everyFrame();
    giveUp.once(10s);
}

void VideoWait::update() {
    if (game.isVideoRunning) end();
}

void VideoWait::end() {
    // WhichAds stays, so that a late reward still pays.
    game.isVideoRunning = false;
    poll.stop();
    showCover(false);
}

void VideoWait::showCover(bool shown) { cover.visible = spinner.visible = shown; }

} // namespace brackenfold
