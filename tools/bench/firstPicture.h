#pragma once

#include "desktop/drawing/pixels.h"
#include "engine/core/time.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace brackenfold {

/// Starts the game, and times it until the middle of the X display shows one of these colours. Nothing if there is
/// no display, or no picture comes.
std::optional<Seconds> timeToFirstPicture(const std::filesystem::path& game, const std::vector<Pixel>& colours);

} // namespace brackenfold
