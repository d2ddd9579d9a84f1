#pragma once

#include "level/Level.h"

#include <deque>

namespace brackenfold {

// A set is the stem of six pictures and six bodies.
constexpr const char* straightLaser = "PA_Laser";
constexpr const char* flatLaser = "PA_Laser_Rotate";
constexpr const char* tiltedLaser = "PA_Laser_Rotate_20_Degree";
constexpr const char* flipLaser = "PA_Laser_Flip";
constexpr const char* leftFlipLaser = "Lvl_45_Laser_Flip_20";
constexpr const char* rightFlipLaser = "Lvl_45_Laser_Flip_-20";

struct Laser {
    const char* set = straightLaser;
    Vec2 at;
    /// Once, before the first pause.
    Seconds delay = 0s;
    /// Before every firing.
    Seconds pause = 0s;
    Vec2 scale{1, 1};
    /// Shows its last picture until the first firing, not its first.
    bool startsDark = false;
    int z = 0;
};

/// A level's lasers. A firing is six pictures in 1.2 s, and a laser's body follows its picture.
class Lasers {
public:
    explicit Lasers(Level& level) : level(level) {}

    void add(const Laser& laser);
    /// Starts the lasers' cycles, and the level's per-frame check.
    void HardlesAnimation();
    /// A step of the per-frame check. The bodies are new every time, so that a beam that came on while contacts were
    /// not reported still kills.
    void swapBodies();

private:
    struct Mounted {
        Laser laser;
        Sprite& sprite;
        /// Of the picture that the cycle showed last, counted from 0.
        std::size_t index = 0;
    };

    void fitBody(const Mounted& mounted, std::size_t number) const;

    Level& level;
    /// A deque, because the animations point into it.
    std::deque<Mounted> lasers;
};

} // namespace brackenfold
