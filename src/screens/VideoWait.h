#pragma once

#include "app/GameLayer.h"
#include "engine/widgets/ImageMenu.h"

namespace brackenfold {

/// Asks for a reward video and covers the screen until it has paid, or for ten seconds. The paying is ObjClass's.
class VideoWait {
public:
    VideoWait(GameLayer& layer, VideoFor asker);

    void Replace_Video();
    bool isWaiting() const { return cover.visible; }

private:
    void update();
    void Video_NotAvailable() { end(); }
    void end();
    void showCover(bool shown);

    Game& game;
    VideoFor asker;
    ImageMenu& cover;
    Sprite& spinner;
    Timer poll;
    Timer giveUp;
};

} // namespace brackenfold
