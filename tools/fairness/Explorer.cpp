/*
 * Plays a level at random, starting each try from a recorded way. pickWay chooses the way, explore
 * follows it and adds new events, and remember files the places reached under cells of a map,
 * which later picks draw on. learn fills the same map from a given solution.
 */
#include "fairness/Explorer.h"

#include "fairness/measures.h"

namespace brackenfold {
namespace {

constexpr double patchSize = 50;
constexpr int mostNewEvents = 5;
/// Long enough for any tile to come back.
constexpr int longestWait = 600;

} // namespace

int Explorer::randomGap() {
    // The upper bound is drawn first and then the gap, so 6 to 20 frames can come up under all
    // five bounds, but 91 to 200 only under the last.
    constexpr std::array longest{20, 50, 50, 90, 200};
    return random.integer(shortestGap, longest.at(static_cast<std::size_t>(random.integer(0, longest.size() - 1))));
}

void Explorer::learn(const Solution& solution) {
    Attempt attempt(driver, level);
    Solution way;
    for (const int event : solution) {
        way.push_back(event);
        attempt.follow({event});
        remember(attempt, way);
    }
}

Explorer::Play Explorer::explore(const std::function<void(Attempt&)>& prepare,
                                 const std::function<void(Attempt&)>& finish) {
    Solution events = pickWay();
    Attempt attempt(driver, level);
    if (prepare) prepare(attempt);
    attempt.follow(events);

    for (int left = random.integer(1, mostNewEvents); left > 0; --left) {
        const bool waitsLong = !attempt.isHolding() && random.integer(0, 3) == 0;
        const int gap = waitsLong ? random.integer(shortestGap, longestWait) : randomGap();
        const int next = std::max(attempt.frame(), firstInputFrame) + gap;
        attempt.runUntil(next);
        if (attempt.outcome() != Outcome::undecided) break;
        remember(attempt, events);
        events.push_back(next);
        attempt.follow({next});
    }
    // An empty solution adds no touch; it only gives the last one up to 339 more frames to decide
    // the level.
    const Outcome outcome = attempt.play({});
    if (finish) finish(attempt);
    return {events, outcome};
}

void Explorer::remember(const Attempt& attempt, const Solution& way) {
    if (attempt.outcome() != Outcome::undecided) return;
    // A place at (512, 384) falls in cell (10, 7).
    const Vec2 cell = attempt.place() / patchSize;
    const auto [patch, isNew] = patches.try_emplace({static_cast<int>(cell.x), static_cast<int>(cell.y)}, Patch{way});
    // Ways as short as the known one take its place, so that one unlucky timing does not block a patch for ever.
    if (!isNew && way.size() <= patch->second.way.size()) patch->second.way = way;
}

Solution Explorer::pickWay() {
    const auto any = [this] {
        return &std::next(patches.begin(), random.integer(0, static_cast<int>(patches.size()) - 1))->second;
    };
    // The least tried of three random picks wins, which favours neglected patches without shutting
    // out the others. The map is never empty, as it starts with an empty way at (-1, -1).
    Patch* const patch = std::min({any(), any(), any()}, [](Patch* a, Patch* b) { return a->tries < b->tries; });
    ++patch->tries;
    return patch->way;
}

} // namespace brackenfold
