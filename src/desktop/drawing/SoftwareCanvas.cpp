#include "desktop/drawing/SoftwareCanvas.h"

#include "desktop/sdl.h"

#include <SDL_image.h>

namespace brackenfold {
namespace {

/// Between a bitmap's rows, which run down, and the same rectangle with y up. It is its own inverse.
Transform flipOf(double height) { return {{1, 0}, {0, -1}, {0, height}}; }

/// The share of the frame above which it is painted whole.
constexpr double mostInParts = 0.5;

Vec2 sizeOf(const Bitmap& bitmap) {
    return {static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
}

} // namespace

SoftwareCanvas::SoftwareCanvas(DiskAssets& assets, Vec2 size)
    : pictures(assets), texts(assets), frame(static_cast<int>(size.x), static_cast<int>(size.y)),
      damage(frame.width(), frame.height()) {}

void SoftwareCanvas::beginFrame() {
    listed.clear();
    clip = wholeFrame();
}

void SoftwareCanvas::finishFrame() {
    markChanges(shown, listed, damage);
    std::swap(shown, listed);
    // Past this, the boxes would cost more than they save.
    if (damage.share() > mostInParts) damage.addAll();
    painted = damage.boxes();
    damage.clear();
    for (const PixelBox& part : painted) paint(part);
}

void SoftwareCanvas::paint(const PixelBox& part) {
    for (int y = part.top; y < part.bottom; ++y)
        std::fill(frame.row(y) + part.left, frame.row(y) + part.right, toPixel(black));
    for (const DrawCall& call : shown) {
        if (!call.reach.overlap(part).isEmpty()) paint(call, part);
    }
}

void SoftwareCanvas::paint(const DrawCall& call, const PixelBox& part) {
    switch (call.kind) {
    case DrawCall::Kind::picture: {
        const Bitmap& source = pictures.pixelsOf(*call.picture);
        // A broken picture draws nothing.
        if (sizeOf(source) == call.picture->size)
            drawBitmap(frame, call.box, source, call.placement, call.opacity, call.reveal, part);
        return;
    }
    case DrawCall::Kind::text:
        return drawBitmap(frame, call.box, texts.pixelsOf(call.text, call.style), call.placement, call.opacity, {},
                          part);
    case DrawCall::Kind::fill: return fillBox(frame, call.box, call.colour, part);
    case DrawCall::Kind::line: return paintLine(call, part);
    }
}

void SoftwareCanvas::savePng(const std::filesystem::path& file) {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(frame.row(0), frame.width(), frame.height(), 32,
                                                          frame.width() * 4, SDL_PIXELFORMAT_XRGB8888));
    require(view && IMG_SavePNG(view.get(), file.c_str()) == 0, "write " + file.string());
}

Rect SoftwareCanvas::toPixels(const Rect& area) const {
    const Transform flip = flipOf(frame.height());
    return {flip.point({area.min.x, area.max.y}), flip.point({area.max.x, area.min.y})};
}

Transform SoftwareCanvas::toPixels(const Transform& placement, Vec2 sourceSize) const {
    return flipOf(frame.height()) * placement * flipOf(sourceSize.y);
}

DrawCall& SoftwareCanvas::list(DrawCall::Kind kind, const Transform& placement, const PixelBox& reach) {
    DrawCall& call = listed.emplace_back();
    call.kind = kind;
    call.placement = placement;
    call.box = clip;
    call.reach = reach;
    return call;
}

void SoftwareCanvas::drawPicture(const Picture& picture, const Transform& placement, std::uint8_t opacity,
                                 Reveal reveal) {
    // Keeps what is on show the most recently used in the cache, painted or not.
    pictures.pixelsOf(picture);
    const Transform inPixels = toPixels(placement, picture.size);
    DrawCall& call = list(DrawCall::Kind::picture, inPixels, reach(clip, picture.size, inPixels));
    call.picture = &picture;
    call.opacity = opacity;
    call.reveal = reveal;
}

void SoftwareCanvas::drawText(const std::string& text, const TextStyle& style, const Transform& placement,
                              std::uint8_t opacity) {
    const Vec2 size = sizeOf(texts.pixelsOf(text, style));
    // A whole number of pixels, or text of odd size would be blurred.
    const Transform centred{.origin = {-std::floor(size.x / 2.0), -std::floor(size.y / 2.0)}};
    const Transform inPixels = toPixels(placement * centred, size);
    DrawCall& call = list(DrawCall::Kind::text, inPixels, reach(clip, size, inPixels));
    call.text = text;
    call.style = style;
    call.opacity = opacity;
}

void SoftwareCanvas::drawLine(Vec2 from, Vec2 to, Colour colour, std::uint8_t opacity) {
    // Its dots lie on the whole points from the lower left of one end to the upper right of the other.
    const Vec2 low{std::floor(std::min(from.x, to.x)), std::floor(std::min(from.y, to.y))};
    const Vec2 high{std::floor(std::max(from.x, to.x)) + 1, std::floor(std::max(from.y, to.y)) + 1};
    DrawCall& call = list(DrawCall::Kind::line, {}, clip.within(toPixels({low, high})));
    call.from = from;
    call.to = to;
    call.colour = faded(toPixel(colour), toWeight(opacity));
}

void SoftwareCanvas::paintLine(const DrawCall& line, const PixelBox& part) {
    // Longer than the canvas's diagonal: a line this long belongs to something that has left play.
    constexpr double longest = 4096;
    const Vec2 span = line.to - line.from;
    const double steps = std::ceil(std::min(std::max(std::abs(span.x), std::abs(span.y)), longest));
    for (int step = 0; step < steps; ++step) {
        const Vec2 point = lerp(line.from, line.to, step / steps);
        const Vec2 corner{std::floor(point.x), std::floor(point.y)};
        fillBox(frame, line.box.within(toPixels({corner, corner + Vec2{1, 1}})), line.colour, part);
    }
}

void SoftwareCanvas::fill(const Rect& area, Colour colour, std::uint8_t opacity) {
    const PixelBox box = clip.within(toPixels(area));
    DrawCall& call = list(DrawCall::Kind::fill, {}, box);
    call.colour = faded(toPixel(colour), toWeight(opacity));
    call.box = box;
}

void SoftwareCanvas::clipTo(const std::optional<Rect>& area) {
    clip = area ? wholeFrame().within(toPixels(*area)) : wholeFrame();
}

} // namespace brackenfold
