#pragma once

#include "fairness/Explorer.h"

#include <set>

namespace brackenfold {

/// What seeded random play finds in a level, from its start and from points along its solution.
struct Survey {
    /// The kinds of hazard that the level has, by their pictures, without frame numbers.
    std::set<std::string> hazards;
    /// Those of them that killed.
    std::set<std::string> killers;
    /// A living character off the canvas, inside the ground or stuck for good; each with the play that shows it.
    std::vector<std::string> faults;
};

Survey survey(Driver& driver, int level, const Solution& solution, int plays, std::uint64_t seed);

} // namespace brackenfold
