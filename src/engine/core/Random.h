#pragma once

#include <cstdint>
#include <random>

namespace brackenfold {

/// Avoids the standard distributions, whose results differ from one library to the next.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    /// From `low` to `high`, both included.
    int integer(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }

    double around(double middle, double variance) { return middle + variance * (2 * unit() - 1); }

private:
    /// From 0 up to, but not including, 1.
    double unit() { return static_cast<double>(generator() >> 11U) * 0x1p-53; }

    std::mt19937_64 generator;
};

} // namespace brackenfold
