/*
 * Turns a line of text and its style into a bitmap, kept in one map, while a second map keeps the
 * open fonts that render() draws with. Only a line not yet known reaches render(), and an empty
 * result is kept like any other.
 */
#include "desktop/drawing/TextCache.h"

#include "desktop/sdl.h"

namespace brackenfold {
namespace {

/// Several screens' worth; every new balance adds a line.
constexpr std::size_t mostLines = 200;

} // namespace

TextCache::TextCache(DiskAssets& assets) : assets(assets) { require(TTF_Init() == 0, "start the font library"); }

TextCache::~TextCache() {
    // Fonts must be closed while the library still runs; left to the member's own destruction,
    // they would outlive TTF_Quit().
    fonts.clear();
    TTF_Quit();
}

const Bitmap& TextCache::pixelsOf(const std::string& text, const TextStyle& style) {
    const std::pair key{text, style};
    if (const auto known = lines.find(key); known != lines.end()) return known->second;
    // The 201st line empties the map first, which ends every reference given out earlier.
    if (lines.size() >= mostLines) lines.clear();
    return lines[key] = render(text, style);
}

Bitmap TextCache::render(const std::string& text, const TextStyle& style) {
    auto& font = fonts[{style.font, style.size}];
    if (!font) font.reset(TTF_OpenFont(assets.path(style.font).c_str(), style.size));
    if (!font) {
        assets.reportUnreadable(style.font);
        return {};
    }
    // Bold and plain share one open font, as its key holds only file and size, so each rendering
    // sets the style anew.
    TTF_SetFontStyle(font.get(), style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    const SDL_Color colour{style.colour.red, style.colour.green, style.colour.blue, opaque};
    const Surface surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), colour));
    return surface ? Bitmap(*surface) : Bitmap();
}

} // namespace brackenfold
