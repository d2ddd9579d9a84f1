#pragma once

#include <filesystem>

namespace brackenfold {

/// Beside the program, or where an installation puts it. Throws if it is in neither place.
std::filesystem::path findAssetsFolder();

/// In the user's data folder. Throws if the environment names none.
std::filesystem::path defaultSaveFolder();

inline std::filesystem::path saveFileIn(const std::filesystem::path& folder) { return folder / "progress.txt"; }

} // namespace brackenfold
