#pragma once

// Drawing in pixels, y down. SDL's own software renderer snaps pictures to whole pixels and leaves turned edges
// ragged, which makes slow hazards judder; this filters them, and looks the same on every machine.

#include "desktop/drawing/Bitmap.h"

#include <climits>

namespace brackenfold {

/// Pixels from the left and top up to, but not including, the right and bottom.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels of this box that the area touches.
    PixelBox within(const Rect& area) const;
    PixelBox overlap(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool isEmpty() const { return left >= right || top >= bottom; }

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Draws wherever it is asked to.
constexpr PixelBox everywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

/// Only the pixels within `part` change.
void fillBox(Bitmap& target, const PixelBox& box, Pixel colour, const PixelBox& part = everywhere);

/// The pixels that drawing a source of this size may touch; none if it cannot be drawn.
PixelBox reach(const PixelBox& clip, Vec2 sourceSize, const Transform& placement);

/// `placement` maps the source's pixels to the target's. Nothing outside `clip` is touched, nor outside `part`,
/// and what is drawn within `part` is exactly what drawing the whole would put there.
void drawBitmap(Bitmap& target, const PixelBox& clip, const Bitmap& source, const Transform& placement,
                std::uint8_t opacity, Reveal reveal = {}, const PixelBox& part = everywhere);

} // namespace brackenfold
