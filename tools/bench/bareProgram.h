#pragma once

#include <filesystem>

namespace brackenfold {

/// The processor time for a frame of brackenfold-present-only, which shows a whole still frame in a window sixty times
/// a second and does nothing else: the least a game in a window costs, and the yardstick of the game's own cost.
/// Throws if it cannot run.
double bareProgramSecondsPerFrame(const std::filesystem::path& program);

/// The processor time of this whole process so far.
double processorSeconds();

} // namespace brackenfold
