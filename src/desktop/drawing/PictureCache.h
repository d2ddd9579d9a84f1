#pragma once

#include "desktop/DiskAssets.h"
#include "desktop/drawing/Bitmap.h"

#include <cstdint>
#include <unordered_map>

namespace brackenfold {

/// Decoded pictures, within a budget; the one used least recently goes first. A replay decodes nothing, and fifty
/// levels do not add up.
class PictureCache {
public:
    explicit PictureCache(DiskAssets& assets) : assets(assets) {}

    /// Valid until the next call. Empty if the file is broken.
    const Bitmap& pixelsOf(const Picture& picture);

private:
    struct Entry {
        Bitmap bitmap;
        std::uint64_t lastUse = 0;
    };

    Bitmap decode(const Picture& picture);
    void makeRoomFor(std::size_t wanted);

    DiskAssets& assets;
    std::unordered_map<const Picture*, Entry> entries;
    std::size_t bytes = 0;
    std::uint64_t uses = 0;
};

} // namespace brackenfold
