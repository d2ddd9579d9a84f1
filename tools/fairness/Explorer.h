#pragma once

#include "fairness/Attempt.h"

namespace brackenfold {

/// Random play that gets everywhere. It remembers a way to each patch of the level that it has reached, and goes on
/// from the patches that it has tried least.
class Explorer {
public:
    Explorer(Driver& driver, int level, std::uint64_t seed) : driver(driver), level(level), random(seed) {}

    /// Also sets out from every point along this solution.
    void learn(const Solution& solution);

    struct Play {
        Solution events;
        Outcome outcome = Outcome::undecided;
    };

    /// One more try. `prepare` sees the attempt before its first frame, and `finish` after its last.
    Play explore(const std::function<void(Attempt&)>& prepare = {}, const std::function<void(Attempt&)>& finish = {});

    /// A wait or a run, more often short than long.
    int randomGap();

private:
    struct Patch {
        Solution way;
        int tries = 0;
    };

    void remember(const Attempt& attempt, const Solution& way);
    Solution pickWay();

    Driver& driver;
    int level;
    Random random;
    std::map<std::pair<int, int>, Patch> patches{{{-1, -1}, {}}};
};

} // namespace brackenfold
