#include "desktop/drawing/StretchedFrame.h"

#include "engine/core/owned.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace brackenfold {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

/// The target pixels whose filtering reads any of the frame's pixels from `begin` up to `end`: those within a pixel
/// of them, and one more for the rounding of pixman's fixed-point steps.
std::pair<int, int> reachedSpan(int begin, int end, double targetPerFrame, int targetLength) {
    const int first = static_cast<int>(std::floor((begin - 1) * targetPerFrame)) - 1;
    const int last = static_cast<int>(std::ceil((end + 1) * targetPerFrame)) + 1;
    return {std::clamp(first, 0, targetLength), std::clamp(last, 0, targetLength)};
}

void copyRows(const PixelRows& target, const Bitmap& frame, const PixelBox& box) {
    for (int y = box.top; y < box.bottom; ++y) {
        auto* const row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                                           std::ptrdiff_t{y} * target.pitch);
        std::memcpy(row + box.left, frame.row(y) + box.left,
                    sizeof(Pixel) * static_cast<std::size_t>(box.right - box.left));
    }
}

/// Every target pixel is filtered from the frame on its own, so a part comes out as it would in the whole.
void stretchRows(const PixelRows& target, const Bitmap& frame, const std::vector<PixelBox>& boxes) {
    // pixman only reads the frame, though it asks for pixels that it may write.
    const Image source(pixman_image_create_bits(PIXMAN_x8r8g8b8, frame.width(), frame.height(),
                                                const_cast<std::uint32_t*>(frame.row(0)), frame.width() * 4));
    const Image into(
        pixman_image_create_bits(PIXMAN_x8r8g8b8, target.width, target.height, target.pixels, target.pitch));
    pixman_transform toFrame;
    pixman_transform_init_scale(&toFrame, pixman_double_to_fixed(1.0 * frame.width() / target.width),
                                pixman_double_to_fixed(1.0 * frame.height() / target.height));
    pixman_image_set_transform(source.get(), &toFrame);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // The edges are not faded into black.
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
    for (const PixelBox& box : boxes) {
        pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, into.get(), box.left, box.top, 0, 0, box.left,
                                 box.top, box.right - box.left, box.bottom - box.top);
    }
}

} // namespace

std::vector<PixelBox> StretchedFrame::update(const PixelRows& target, const Bitmap& frame,
                                             std::span<const PixelBox> changed) {
    const PixelBox all{0, 0, target.width, target.height};
    const bool isSameSize = target.width == frame.width() && target.height == frame.height();
    std::vector<PixelBox> boxes;
    if (!isKnown || target.width != width || target.height != height) {
        boxes.push_back(all);
    } else if (isSameSize) {
        boxes.assign(changed.begin(), changed.end());
    } else {
        const double across = 1.0 * target.width / frame.width();
        const double down = 1.0 * target.height / frame.height();
        for (const PixelBox& part : changed) {
            const auto [left, right] = reachedSpan(part.left, part.right, across, target.width);
            const auto [top, bottom] = reachedSpan(part.top, part.bottom, down, target.height);
            boxes.push_back({left, top, right, bottom});
        }
    }
    isKnown = true;
    width = target.width;
    height = target.height;
    if (boxes.empty()) return boxes;

    if (isSameSize) {
        for (const PixelBox& box : boxes) copyRows(target, frame, box);
    } else {
        stretchRows(target, frame, boxes);
    }
    return boxes;
}

} // namespace brackenfold
