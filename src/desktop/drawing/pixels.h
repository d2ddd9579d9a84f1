#pragma once

#include "engine/Canvas.h"

#include <cstdint>

namespace brackenfold {

/// 0xAARRGGBB, with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

/// From 0 to 256, so that applying one is a shift and not a division.
using Weight = std::uint32_t;
constexpr Weight fullWeight = 256;

constexpr Weight toWeight(std::uint32_t alpha) { return alpha + (alpha >> 7U); }
constexpr std::uint32_t alphaOf(Pixel pixel) { return pixel >> 24U; }

constexpr Pixel toPixel(Colour colour) {
    return 0xFF000000U | Pixel{colour.red} << 16U | Pixel{colour.green} << 8U | colour.blue;
}

/// `weight` of the second and the rest of the first. Two channels at a time fit in a word with room to multiply.
constexpr Pixel mix(Pixel first, Pixel second, Weight weight) {
    constexpr Pixel lanes = 0x00FF00FF;
    const Weight rest = fullWeight - weight;
    const Pixel redBlue = ((first & lanes) * rest + (second & lanes) * weight) >> 8U;
    const Pixel alphaGreen = (first >> 8U & lanes) * rest + (second >> 8U & lanes) * weight;
    return (redBlue & lanes) | (alphaGreen & ~lanes);
}

constexpr Pixel faded(Pixel pixel, Weight weight) { return mix(0, pixel, weight); }

constexpr Pixel over(Pixel above, Pixel below) { return above + faded(below, fullWeight - toWeight(alphaOf(above))); }

} // namespace brackenfold
