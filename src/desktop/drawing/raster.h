#pragma once

// Drawing in pixels, y down. SDL's own software renderer snaps pictures to whole pixels and leaves turned edges
// ragged, which makes slow hazards judder; this filters them, and looks the same on every machine.

#include "desktop/drawing/Bitmap.h"

namespace brackenfold {

/// Pixels from the left and top up to, but not including, the right and bottom.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels of this box that the area touches.
    PixelBox within(const Rect& area) const;
};

void fillBox(Bitmap& target, const PixelBox& box, Pixel colour);

/// `placement` maps the source's pixels to the target's. Nothing outside `clip` is touched.
void drawBitmap(Bitmap& target, const PixelBox& clip, const Bitmap& source, const Transform& placement,
                std::uint8_t opacity, Reveal reveal = {});

} // namespace brackenfold
