#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brackenfold {

/// The frames at which one finger goes down, comes up, goes down, and so on.
using Solution = std::vector<int>;

/// The frame at which a level's lockout has ended.
constexpr int firstInputFrame = 60;
/// No hand is quicker than this.
constexpr int shortestGap = 6;

/// The stored solutions by level, from lines like "17: 63 90 101".
std::map<int, Solution> readSolutions(const std::filesystem::path& file);
std::string toLine(int level, const Solution& solution);

bool isHumanlyQuick(const Solution& solution);

} // namespace brackenfold
