#pragma once

#include "desktop/drawing/pixels.h"

#include <vector>

struct SDL_Surface;

namespace brackenfold {

/// Pixels in rows, from the top down.
class Bitmap {
public:
    /// The columns from `begin` up to, but not including, `end`.
    struct Span {
        int begin = 0;
        int end = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height, Pixel colour = toPixel(black));
    /// Clear if the surface cannot be converted.
    explicit Bitmap(SDL_Surface& surface);

    int width() const { return columns; }
    int height() const { return static_cast<int>(spans.size()); }
    std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }

    Pixel* row(int y) { return pixels.data() + std::ptrdiff_t{y} * columns; }
    const Pixel* row(int y) const { return pixels.data() + std::ptrdiff_t{y} * columns; }

    // Most of a full-screen picture is either clear or solid, and these let drawing skip or copy it.
    /// Outside this, the row is clear.
    Span inked(int y) const { return spans[static_cast<std::size_t>(y)].inked; }
    /// Whether the inked part of the row is all opaque.
    bool isSolid(int y) const { return spans[static_cast<std::size_t>(y)].solid; }

private:
    struct RowSummary {
        Span inked;
        bool solid = true;
    };

    int columns = 0;
    std::vector<Pixel> pixels;
    std::vector<RowSummary> spans;
};

} // namespace brackenfold
