#pragma once

#include "desktop/drawing/pixels.h"

#include <filesystem>
#include <vector>

namespace brackenfold {

/// Starts the game, and times it until the middle of the X display shows one of these colours. Gives the milliseconds
/// of several runs. Throws if there is no display, or no picture comes.
std::vector<double> timesToFirstPicture(const std::filesystem::path& game, const std::vector<Pixel>& colours);

} // namespace brackenfold
