#pragma once

#include "desktop/DiskAssets.h"
#include "desktop/drawing/Bitmap.h"
#include "engine/core/owned.h"

#include <SDL_ttf.h>

#include <map>

namespace brackenfold {

/// Lines of text as pictures.
class TextCache {
public:
    explicit TextCache(DiskAssets& assets);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    /// Valid until the next call. Empty if the font is broken.
    const Bitmap& pixelsOf(const std::string& text, const TextStyle& style);

private:
    Bitmap render(const std::string& text, const TextStyle& style);

    DiskAssets& assets;
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> fonts;
    std::map<std::pair<std::string, TextStyle>, Bitmap> lines;
};

} // namespace brackenfold
