#pragma once

#include "engine/host.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace brackenfold {

constexpr std::uint8_t opaque = 255;

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend auto operator<=>(const Colour&, const Colour&) = default;
};

constexpr Colour black{0, 0, 0};
constexpr Colour white{255, 255, 255};

struct TextStyle {
    std::string font;
    int size = 0;
    Colour colour = white;
    bool bold = false;

    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

/// The share of a picture that is drawn.
struct Reveal {
    enum class Sweep { fromLeft, clockwiseFromTop };

    Sweep sweep = Sweep::fromLeft;
    double fraction = 1;
};

/// Where a frame is drawn, in canvas points with y up.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// `placement` maps the picture's rectangle, whose lower left corner is (0, 0).
    virtual void drawPicture(const Picture& picture, const Transform& placement, std::uint8_t opacity,
                             Reveal reveal) = 0;
    /// `placement` maps the middle of the text.
    virtual void drawText(const std::string& text, const TextStyle& style, const Transform& placement,
                          std::uint8_t opacity) = 0;
    virtual void drawLine(Vec2 from, Vec2 to, Colour colour, std::uint8_t opacity) = 0;
    virtual void fill(const Rect& area, Colour colour, std::uint8_t opacity) = 0;
    /// Holds for everything drawn until the next call.
    virtual void clipTo(const std::optional<Rect>& area) = 0;
};

} // namespace brackenfold
