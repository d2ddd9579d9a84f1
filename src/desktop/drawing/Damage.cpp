/*
 * Turns boxes into marks on a grid of tiles, and the marks back into boxes. Marked tiles are
 * joined into runs along each row, and a run grows downwards as long as the next row has one with
 * the same left and right edges. Marks pile up until clear(), and reading the boxes does not
 * remove them.
 */
#include "desktop/drawing/Damage.h"

#include <algorithm>

namespace brackenfold {

Damage::Damage(int width, int height)
    : width(width), height(height), columns((width + tileSize - 1) / tileSize),
      rows((height + tileSize - 1) / tileSize), tiles(static_cast<std::size_t>(columns * rows)) {}

void Damage::add(const PixelBox& box) {
    const PixelBox inFrame = box.overlap({0, 0, width, height});
    if (inFrame.isEmpty()) return;
    // The far edges are exclusive, hence the - 1: a box from 4 to 16 touches tile columns 0 and 1,
    // not 2.
    for (int row = inFrame.top / tileSize; row <= (inFrame.bottom - 1) / tileSize; ++row) {
        for (int column = inFrame.left / tileSize; column <= (inFrame.right - 1) / tileSize; ++column) {
            std::uint8_t& marking = tiles[index(row, column)];
            // Adds 0 for a tile already marked, so overlapping boxes do not inflate share().
            marked += 1 - marking;
            marking = 1;
        }
    }
}

std::vector<PixelBox> Damage::boxes() const {
    std::vector<PixelBox> done;
    // Runs of marked tiles in the row above, still growing downwards.
    std::vector<PixelBox> open;
    std::vector<PixelBox> next;
    // The extra pass past the last row finds no runs and so moves the boxes still open to done.
    for (int row = 0; row <= rows; ++row) {
        next.clear();
        for (int column = 0; row < rows && column < columns;) {
            if (!tiles[index(row, column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && tiles[index(row, column)]) ++column;
            const int left = first * tileSize;
            const int right = std::min(column * tileSize, width);
            const auto above =
                std::ranges::find_if(open, [&](auto& box) { return box.left == left && box.right == right; });
            PixelBox grown{left, row * tileSize, right, std::min((row + 1) * tileSize, height)};
            if (above != open.end()) {
                grown.top = above->top;
                // Without width, it is passed over below, as its grown copy carries on.
                above->right = above->left; // taken
            }
            next.push_back(grown);
        }
        for (const PixelBox& box : open) {
            if (box.right != box.left) done.push_back(box);
        }
        std::swap(open, next);
    }
    return done;
}

void Damage::clear() {
    std::ranges::fill(tiles, 0);
    marked = 0;
}

} // namespace brackenfold
