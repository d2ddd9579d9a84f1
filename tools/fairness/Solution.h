#pragma once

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

/// By level, from the lines of tests/solutions.txt, such as "17: 63 90 101".
std::map<int, Solution> storedSolutions();
std::string toLine(int level, const Solution& solution);

bool isHumanlyQuick(const Solution& solution);

} // namespace brackenfold
