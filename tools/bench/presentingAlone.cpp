/*
 * Shows a frame by uploading it whole into a streaming texture, copying that over the window and
 * presenting it. The constructor makes window, renderer and texture in this order, since each
 * needs the one before.
 */
#include "bench/presentingAlone.h"

#include <ctime>

namespace brackenfold {

PresentingAlone::PresentingAlone(Vec2 size)
    : window(SDL_CreateWindow("Presenting alone", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.x), static_cast<int>(size.y), 0)) {
    require(window != nullptr, "open a window");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    require(renderer != nullptr, "draw in a window");
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    static_cast<int>(size.x), static_cast<int>(size.y)));
    require(texture != nullptr, "draw in a window");
}

void PresentingAlone::present(const Bitmap& frame) {
    // No rectangle means the whole texture, so the frame must be at least as large as the size
    // given at construction.
    SDL_UpdateTexture(texture.get(), nullptr, frame.row(0), frame.width() * static_cast<int>(sizeof(Pixel)));
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

} // namespace brackenfold
