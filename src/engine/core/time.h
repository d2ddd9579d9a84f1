#pragma once

#include <chrono>
#include <cstdint>

namespace brackenfold {

using namespace std::chrono_literals;

constexpr int framesPerSecond = 60;

/// How the game writes its times.
using Seconds = std::chrono::duration<double>;

/// How the engine counts them: frames and milliseconds are both whole numbers of ticks, so sums never drift.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, std::intmax_t{1000} * framesPerSecond>>;

constexpr Ticks frameTicks{1000};
constexpr double frameSeconds = 1.0 / framesPerSecond;

constexpr Ticks toTicks(Seconds time) { return std::chrono::round<Ticks>(time); }

} // namespace brackenfold
