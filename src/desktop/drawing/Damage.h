#pragma once

#include "desktop/drawing/raster.h"

#include <cstdint>
#include <vector>

namespace brackenfold {

/// The parts of a frame that must be painted again. It keeps them in small tiles, so that boxes that overlap are
/// painted once, and hands them out as a few boxes that do not overlap.
class Damage {
public:
    Damage(int width, int height);

    void add(const PixelBox& box);
    void addAll() { add({0, 0, width, height}); }
    bool isEmpty() const { return marked == 0; }
    /// Roughly how much of the frame is marked, from 0 to 1.
    double share() const { return static_cast<double>(marked) / static_cast<double>(tiles.size()); }
    /// Together they cover all that was added since the last clear, and no pixel twice.
    std::vector<PixelBox> boxes() const;
    void clear();

private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }

    /// Small enough that a moving sprite costs little more than itself.
    static constexpr int tileSize = 8;

    int width;
    int height;
    int columns;
    int rows;
    std::vector<std::uint8_t> tiles;
    int marked = 0;
};

} // namespace brackenfold
