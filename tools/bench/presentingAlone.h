#pragma once

#include "desktop/drawing/Bitmap.h"
#include "desktop/sdl.h"

namespace brackenfold {

/// What a bare program pays to show a whole frame in a window: upload, copy and present, with the renderer that the
/// game would choose. The least that any game in a window costs, and so the yardstick of the game's own cost.
class PresentingAlone {
public:
    /// Needs the video subsystem running.
    explicit PresentingAlone(Vec2 size);

    void present(const Bitmap& frame);

private:
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
};

/// The processor time of the whole process so far.
double processorSeconds();

} // namespace brackenfold
