#pragma once

#include "engine/core/geometry.h"

namespace brackenfold {

/// The canvas that every position in the game is written for.
constexpr Vec2 designSize{1024, 768};

/// Maps design points into a window. Start-up fixes the engine's canvas at the design size, so in play the scale is 1.
struct Layout {
    Vec2 window;

    constexpr bool isLandscape() const { return window.x > window.y; }
    constexpr Vec2 scale() const {
        return {window.x / (window.x < window.y ? designSize.y : designSize.x),
                window.y / (isLandscape() ? designSize.y : designSize.x)};
    }
    constexpr Vec2 point(Vec2 design) const { return design * scale(); }
    constexpr Vec2 centre() const { return window / 2; }
};

} // namespace brackenfold
