#include "engine/scene/Timer.h"

#include <algorithm>

namespace brackenfold {

void Scheduler::runDueTimers() {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list.
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        if (Timer* timer = waiting[index]; timer && timer->due <= now) timer->fire();
    }
    std::erase(waiting, nullptr);
}

void Timer::once(Seconds delay) {
    stop();
    // Nothing is ever due in the frame whose clock it was started on.
    due = scheduler.now + std::max(toTicks(delay), frameTicks);
    period.reset();
    running = true;
    scheduler.waiting.push_back(this);
}

void Timer::every(Seconds interval) {
    once(interval);
    period = due - scheduler.now;
}

void Timer::stop() {
    if (!running) return;
    running = false;
    *std::find(scheduler.waiting.begin(), scheduler.waiting.end(), this) = nullptr;
}

void Timer::fire() {
    if (period) {
        due += *period;
    } else {
        stop();
    }
    callback();
}

} // namespace brackenfold
