#pragma once

#include "driver/Driver.h"
#include "fairness/Solution.h"
#include "level/Level.h"

namespace brackenfold {

enum class Outcome { undecided, won, lost };

/// One try at a level, by touches alone. It stops at the outcome, before any result screen.
class Attempt {
public:
    static constexpr Vec2 finger{512, 384};
    /// How long a solution's last event has for its win, so that the result is on top 400 frames after it.
    static constexpr int framesToFinish = 339;

    Attempt(Driver& driver, int levelNumber);

    Level& level;
    /// Called after every frame.
    std::function<void()> watcher;

    int frame() const { return driver.engine.frame(); }
    Outcome outcome() const;
    /// The character's last place in play.
    Vec2 place() const { return lastPlace; }
    bool isHolding() const { return holding; }

    /// Or until the outcome.
    void runUntil(int lastFrame);
    /// Runs to each of the frames, and there presses or lifts.
    void follow(const Solution& events);
    /// Follows the solution, and gives its last event time to work.
    Outcome play(const Solution& solution);

private:
    Driver& driver;
    Vec2 lastPlace = level.setup.start;
    bool holding = false;
};

} // namespace brackenfold
