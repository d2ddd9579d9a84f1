#include "desktop/drawing/SoftwareCanvas.h"

#include "desktop/sdl.h"

#include <SDL_image.h>

namespace brackenfold {
namespace {

/// Between a bitmap's rows, which run down, and the same rectangle with y up. It is its own inverse.
Transform flipOf(const Bitmap& bitmap) { return {{1, 0}, {0, -1}, {0, static_cast<double>(bitmap.height())}}; }

} // namespace

SoftwareCanvas::SoftwareCanvas(DiskAssets& assets, Vec2 size)
    : pictures(assets), texts(assets), frame(static_cast<int>(size.x), static_cast<int>(size.y)) {}

void SoftwareCanvas::clear() { std::fill(frame.row(0), frame.row(frame.height()), toPixel(black)); }

void SoftwareCanvas::savePng(const std::filesystem::path& file) {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(frame.row(0), frame.width(), frame.height(), 32,
                                                          frame.width() * 4, SDL_PIXELFORMAT_XRGB8888));
    require(view && IMG_SavePNG(view.get(), file.c_str()) == 0, "write " + file.string());
}

Rect SoftwareCanvas::toPixels(const Rect& area) const {
    return {flipOf(frame).point({area.min.x, area.max.y}), flipOf(frame).point({area.max.x, area.min.y})};
}

Transform SoftwareCanvas::toPixels(const Transform& placement, const Bitmap& source) const {
    return flipOf(frame) * placement * flipOf(source);
}

void SoftwareCanvas::drawPicture(const Picture& picture, const Transform& placement, std::uint8_t opacity,
                                 Reveal reveal) {
    const Bitmap& source = pictures.pixelsOf(picture);
    drawBitmap(frame, clip, source, toPixels(placement, source), opacity, reveal);
}

void SoftwareCanvas::drawText(const std::string& text, const TextStyle& style, const Transform& placement,
                              std::uint8_t opacity) {
    const Bitmap& source = texts.pixelsOf(text, style);
    // A whole number of pixels, or text of odd size would be blurred.
    const Transform centred{.origin = {-std::floor(source.width() / 2.0), -std::floor(source.height() / 2.0)}};
    drawBitmap(frame, clip, source, toPixels(placement * centred, source), opacity);
}

void SoftwareCanvas::drawLine(Vec2 from, Vec2 to, Colour colour, std::uint8_t opacity) {
    // Longer than the canvas's diagonal: a line this long belongs to something that has left play.
    constexpr double longest = 4096;
    const Vec2 span = to - from;
    const double steps = std::ceil(std::min(std::max(std::abs(span.x), std::abs(span.y)), longest));
    for (int step = 0; step < steps; ++step) {
        const Vec2 point = lerp(from, to, step / steps);
        const Vec2 corner{std::floor(point.x), std::floor(point.y)};
        fill({corner, corner + Vec2{1, 1}}, colour, opacity);
    }
}

void SoftwareCanvas::fill(const Rect& area, Colour colour, std::uint8_t opacity) {
    fillBox(frame, clip.within(toPixels(area)), faded(toPixel(colour), toWeight(opacity)));
}

void SoftwareCanvas::clipTo(const std::optional<Rect>& area) {
    clip = area ? wholeFrame().within(toPixels(*area)) : wholeFrame();
}

} // namespace brackenfold
