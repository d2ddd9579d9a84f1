#pragma once

#include "desktop/drawing/raster.h"

#include <string>
#include <vector>

namespace brackenfold {

/// One thing drawn in a frame, kept so that the next frame can tell what has changed. Two calls that are equal paint
/// the same pixels over the same pixels.
struct DrawCall {
    enum class Kind : std::uint8_t { picture, text, fill, line };

    Kind kind = Kind::fill;
    /// For a picture.
    const Picture* picture = nullptr;
    /// For a text.
    std::string text;
    TextStyle style;
    /// From the source's pixels to the frame's.
    Transform placement;
    std::uint8_t opacity = opaque;
    Reveal reveal;
    /// For a line, in canvas points.
    Vec2 from;
    Vec2 to;
    /// For a fill or a line; premultiplied.
    Pixel colour = 0;
    /// A fill's box, or the clip of anything else.
    PixelBox box;
    /// All the pixels that the call may change. Not compared: it follows from the rest.
    PixelBox reach;

    bool operator==(const DrawCall& other) const;
};

class Damage;

/// Marks what must be painted again so that a frame that showed `before` shows `after`: the pixels that calls of
/// either list reach which the other list does not draw in the same order.
void markChanges(const std::vector<DrawCall>& before, const std::vector<DrawCall>& after, Damage& damage);

} // namespace brackenfold
