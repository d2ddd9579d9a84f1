#include "desktop/drawing/Bitmap.h"

#include "desktop/sdl.h"

#include <algorithm>

namespace brackenfold {

Bitmap::Bitmap(int width, int height)
    : columns(width), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), toPixel(black)),
      spans(static_cast<std::size_t>(height), {.inked = {0, width}}) {}

Bitmap::Bitmap(SDL_Surface& surface) {
    const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return;
    *this = Bitmap(converted->w, converted->h);

    for (int y = 0; y < height(); ++y) {
        const auto* source = static_cast<const Pixel*>(converted->pixels) + std::ptrdiff_t{y} * converted->pitch / 4;
        Pixel* const target = row(y);
        std::transform(source, source + columns, target, [](Pixel straight) {
            const Pixel alphaBits = straight & 0xFF000000U;
            return alphaBits | faded(straight - alphaBits, toWeight(alphaOf(straight)));
        });

        auto& [span, solid] = spans[static_cast<std::size_t>(y)];
        while (span.begin < span.end && target[span.begin] == 0) ++span.begin;
        while (span.begin < span.end && target[span.end - 1] == 0) --span.end;
        solid = std::all_of(target + span.begin, target + span.end, [](Pixel p) { return alphaOf(p) == opaque; });
    }
}

} // namespace brackenfold
