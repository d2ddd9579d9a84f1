#pragma once

#include "fairness/Attempt.h"

namespace brackenfold {

/// Looks for a solution with the wanted slack, starting from `known` if that still wins. Gives the best that it found
/// in so many rounds, or nothing if it never won.
Solution search(Driver& driver, int level, const Solution& known, int rounds, std::uint64_t seed);

} // namespace brackenfold
