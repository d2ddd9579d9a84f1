/*
 * Rates solutions by replaying them, each time in a fresh Attempt. The other measures build on the
 * plain yes or no of wins: failuresAt moves one event at a time, and slackOf raises the error
 * until a variant fails or wantedSlack is reached.
 */
#include "fairness/measures.h"

namespace brackenfold {

bool wins(Driver& driver, int level, const Solution& solution) {
    return Attempt(driver, level).play(solution) == Outcome::won;
}

int failuresAt(Driver& driver, int level, const Solution& solution, int error, int enough) {
    int failures = 0;
    for (std::size_t event = 0; event < solution.size(); ++event) {
        for (const int shift : {-error, error}) {
            Solution variant = solution;
            variant[event] += shift;
            if (!wins(driver, level, variant) && ++failures >= enough) return failures;
        }
    }
    return failures;
}

int slackOf(Driver& driver, int level, const Solution& solution) {
    if (!wins(driver, level, solution)) return -1;
    // A result of 2 means that all shifts by 1 and 2 frames won, and that one by 3 failed.
    int slack = 0;
    while (slack < wantedSlack && failuresAt(driver, level, solution, slack + 1, 1) == 0) ++slack;
    return slack;
}

double unbrokenHoldShare(Driver& driver, int level) {
    // Each start is played as a solution with one event, which presses and never lifts.
    constexpr int starts = 10 * framesPerSecond;
    int won = 0;
    for (int start = firstInputFrame; start < firstInputFrame + starts; ++start)
        won += wins(driver, level, {start}) ? 1 : 0;
    return static_cast<double>(won) / starts;
}

} // namespace brackenfold
