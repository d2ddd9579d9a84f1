#pragma once

#include "engine/core/time.h"

#include <algorithm>
#include <utility>

namespace brackenfold {

/// Turns real time into frames, sixty a second on any display.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the game has simply paused; racing through the lost time would kill the wren.
    static constexpr int mostFramesAtOnce = 5;

    /// The first frame is due at once.
    explicit FramePacer(Clock::time_point now) : start(now) {}

    /// The frames to run now, which then count as run.
    int takeDueFrames(Clock::time_point now) {
        const Frames begun = std::chrono::floor<Frames>(now - start) + Frames{1};
        const Frames due = begun - std::exchange(taken, begun);
        return static_cast<int>(std::min(due, Frames{mostFramesAtOnce}).count());
    }

    Clock::time_point nextFrame() const { return start + std::chrono::ceil<Clock::duration>(taken); }

private:
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

    Clock::time_point start;
    Frames taken{};
};

} // namespace brackenfold
