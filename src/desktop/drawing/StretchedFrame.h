#pragma once

#include "desktop/drawing/Bitmap.h"
#include "desktop/drawing/raster.h"

#include <span>
#include <vector>

namespace brackenfold {

/// Rows of pixels that belong to somebody else, such as a window. Each is 0xXXRRGGBB.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Bytes from one row to the next.
    int pitch = 0;
};

/// Keeps a picture of any size in step with the frame, stretched smooth, and touches only what the frame's changes
/// reach.
class StretchedFrame {
public:
    /// Puts the changed parts of the frame into the target, all of it when it is new, has another size or was
    /// forgotten, and gives the boxes of the target that now differ.
    std::vector<PixelBox> update(const PixelRows& target, const Bitmap& frame, std::span<const PixelBox> changed);
    /// The next update repaints the whole target, as when a window has been covered or lost its pixels.
    void forget() { isKnown = false; }

private:
    bool isKnown = false;
    int width = 0;
    int height = 0;
};

} // namespace brackenfold
