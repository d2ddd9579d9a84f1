#pragma once

#include "engine/core/time.h"

#include <functional>
#include <optional>
#include <vector>

namespace brackenfold {

class Timer;

/// A scene's clock, and the timers that wait on it. It stands still while the scene is covered.
class Scheduler {
public:
    void beginFrame() { now += frameTicks; }
    /// In the order in which they were started.
    void runDueTimers();

private:
    friend class Timer;

    Ticks now{};
    /// A stopped timer leaves a null behind, so that callbacks cannot upset the walk.
    std::vector<Timer*> waiting;
};

/// One callback with at most one schedule: starting it again replaces the one it had. It ends with its owner.
class Timer {
public:
    Timer(Scheduler& scheduler, std::function<void()> callback) : scheduler(scheduler), callback(std::move(callback)) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void once(Seconds delay);
    /// The first call comes after one interval.
    void every(Seconds interval);
    void everyFrame() { every(0s); }
    void stop();
    bool isRunning() const { return running; }

private:
    friend class Scheduler;

    void fire();

    Scheduler& scheduler;
    std::function<void()> callback;
    bool running = false;
    Ticks due{};
    std::optional<Ticks> period;
};

} // namespace brackenfold
