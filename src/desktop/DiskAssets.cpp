/*
 * Looks pictures up by name, reads just enough of the PNG to learn its size, and remembers the
 * result. A failure is remembered too, with an empty size, so it is warned about once here.
 */
#include "desktop/DiskAssets.h"

#include <SDL_endian.h>

#include <array>
#include <fstream>
#include <optional>

namespace brackenfold {
namespace {

/// A larger size can only be damage, and must not be allocated.
constexpr Uint32 longestSide = 4096;

std::optional<Vec2> readPngSize(const std::filesystem::path& file) {
    using namespace std::string_view_literals;
    static constexpr auto expectedStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    // Mirrors the file's first 24 bytes: 16 fixed ones, then width and height, which PNG stores
    // high byte first.
    struct {
        std::array<char, expectedStart.size()> start;
        Uint32 width;
        Uint32 height;
    } header{};

    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    const Uint32 width = SDL_SwapBE32(header.width);
    const Uint32 height = SDL_SwapBE32(header.height);
    if (!std::ranges::equal(header.start, expectedStart) || width > longestSide || height > longestSide) return {};
    return Vec2{static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

const Picture& DiskAssets::picture(const std::string& name) {
    if (const auto known = pictures.find(name); known != pictures.end()) return known->second;

    // An empty name stands for no file and brings no warning.
    const auto size = name.empty() ? Vec2{} : readPngSize(path(name));
    if (!size) reportUnreadable(name);
    // References to elements of an unordered_map survive its growth, so earlier results stay
    // valid.
    return pictures[name] = {name, size.value_or(Vec2{})};
}

} // namespace brackenfold
