/*
 * Builds a bitmap in one colour or from an SDL surface, converted to premultiplied ARGB, and sums
 * up each row once; later writes through row() leave those summaries as they were.
 */
#include "desktop/drawing/Bitmap.h"

#include "desktop/sdl.h"

#include <algorithm>

namespace brackenfold {

Bitmap::Bitmap(int width, int height, Pixel colour)
    : columns(width), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour),
      spans(static_cast<std::size_t>(height), {.inked = {0, width}, .solid = alphaOf(colour) == opaque}) {}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h, 0) {
    // Borrows this bitmap's memory, so the blit below writes straight into it.
    const Surface view(
        SDL_CreateRGBSurfaceWithFormatFrom(row(0), columns, height(), 32, columns * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, view.get(), nullptr);

    for (int y = 0; y < height(); ++y) {
        Pixel* const target = row(y);
        std::transform(target, target + columns, target, [](Pixel straight) {
            const Pixel alphaBits = straight & 0xFF000000U;
            return alphaBits | faded(straight - alphaBits, toWeight(alphaOf(straight)));
        });

        // Shrinks from the full width set by the other constructor: a row of 0, 0, 7, 0 ends as
        // {2, 3}. A clear row ends with begin equal to end and counts as solid.
        auto& [span, solid] = spans[static_cast<std::size_t>(y)];
        while (span.begin < span.end && target[span.begin] == 0) ++span.begin;
        while (span.begin < span.end && target[span.end - 1] == 0) --span.end;
        solid = std::all_of(target + span.begin, target + span.end, [](Pixel p) { return alphaOf(p) == opaque; });
    }
}

} // namespace brackenfold
