#include "fairness/search.h"

#include "fairness/Explorer.h"
#include "fairness/measures.h"

#include <limits>

namespace brackenfold {
namespace {

constexpr int hopeless = std::numeric_limits<int>::max();
/// Longer ones are slow to rate, and no way to play.
constexpr std::size_t mostEvents = 15;
constexpr int exploringPlays = 150;
/// Changes in a row that may fail to help before a round gives up.
constexpr int patience = 60;

struct Rated {
    Solution solution;
    /// Zero at the wanted slack.
    int fragility = hopeless;
};

/// Failures at small errors count for more. Gives up once it is past `limit`.
Rated rate(Driver& driver, int level, const Solution& solution, int limit) {
    const bool possible = !solution.empty() && solution.front() >= firstInputFrame && isHumanlyQuick(solution);
    if (!possible || solution.size() > mostEvents || !wins(driver, level, solution)) return {};

    int fragility = 0;
    for (int error = wantedSlack, weight = 1; error > 0; --error, weight *= 4) {
        fragility +=
            weight * failuresAt(driver, level, solution, error, std::min((limit - fragility) / weight, 99) + 1);
        if (fragility > limit) return {};
    }
    return {solution, fragility};
}

Solution varied(Solution solution, Random& random) {
    const auto at = solution.begin() + random.integer(0, static_cast<int>(solution.size()) - 1);
    const auto left = solution.end() - at;
    const int reach = random.integer(0, 3) == 0 ? 25 : 4;
    const int shift = random.integer(1, reach) * (random.integer(0, 1) == 0 ? -1 : 1);
    const auto shiftUpTo = [&](auto end) { std::for_each(at, end, [shift](int& frame) { frame += shift; }); };

    switch (random.integer(0, 7)) {
    case 0: solution.erase(at, at + std::min<std::ptrdiff_t>(2, left)); break;
    case 1:
    case 2: shiftUpTo(solution.end()); break;
    case 3:
    case 4: shiftUpTo(at + std::min<std::ptrdiff_t>(2, left)); break;
    default: shiftUpTo(at + 1);
    }
    return solution;
}

Rated widen(Driver& driver, int level, Rated best, Random& random) {
    for (int left = patience; left > 0 && best.fragility > 0; --left) {
        const Rated next = rate(driver, level, varied(best.solution, random), best.fragility);
        if (next.fragility < best.fragility) left = patience;
        if (next.fragility <= best.fragility) best = next;
    }
    return best;
}

} // namespace

Solution search(Driver& driver, int level, const Solution& known, int rounds, std::uint64_t seed) {
    Random random(seed);
    Explorer explorer(driver, level, seed);
    explorer.learn(known);

    Rated best = rate(driver, level, known, hopeless);
    for (int round = 0; round < rounds && best.fragility > 0; ++round) {
        // Every other round sets out afresh, as the best so far may be as wide as its kind gets.
        Rated start = round % 2 == 0 ? best : Rated{};
        const bool needsStart = start.fragility == hopeless;
        for (int play = 0; needsStart && play < exploringPlays; ++play) {
            const Explorer::Play found = explorer.explore();
            if (found.outcome != Outcome::won) continue;
            const Rated rated = rate(driver, level, found.events, start.fragility);
            if (rated.fragility < start.fragility) start = rated;
        }
        if (start.fragility == hopeless) continue;
        const Rated widened = widen(driver, level, start, random);
        if (widened.fragility <= best.fragility) best = widened;
    }
    return best.solution;
}

} // namespace brackenfold
