/*
 * Decodes a picture on first use and keeps it under its object's address, so an equal picture at
 * another address is decoded again. Each request stamps its entry from a rising counter, by which
 * makeRoomFor() finds the oldest; bytes must match the bitmaps held.
 */
#include "desktop/drawing/PictureCache.h"

#include "desktop/sdl.h"
#include "engine/core/quietly.h"

#include <SDL_image.h>

#include <algorithm>

namespace brackenfold {
namespace {

constexpr std::size_t fullScreenBytes = sizeof(Pixel) * 1024 * 768;
constexpr std::size_t budget = 8 * fullScreenBytes;

} // namespace

const Bitmap& PictureCache::pixelsOf(const Picture& picture) {
    auto found = entries.find(&picture);
    if (found == entries.end()) {
        makeRoomFor(static_cast<std::size_t>(picture.size.x * picture.size.y) * sizeof(Pixel));
        found = entries.emplace(&picture, Entry{decode(picture)}).first;
        bytes += found->second.bitmap.bytes();
    }
    found->second.lastUse = ++uses;
    return found->second.bitmap;
}

Bitmap PictureCache::decode(const Picture& picture) {
    if (picture.size == Vec2{}) return {};
    const Surface surface(quietly([&] { return IMG_Load(assets.path(picture.name).c_str()); }));
    if (surface) return Bitmap(*surface);
    assets.reportUnreadable(picture.name);
    // The empty bitmap is cached too, so a broken file is not read and reported again until its
    // entry is dropped.
    return {};
}

void PictureCache::makeRoomFor(std::size_t wanted) {
    // Stops at an empty cache, so a picture larger than the whole budget is still kept, alone.
    while (!entries.empty() && bytes + wanted > budget) {
        const auto oldest = std::min_element(entries.begin(), entries.end(),
                                             [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        bytes -= oldest->second.bitmap.bytes();
        entries.erase(oldest);
    }
}

} // namespace brackenfold
