#pragma once

#include "engine/host.h"

#include <optional>
#include <string>

namespace brackenfold {

/// The contents of a particle file. Lengths are points, times seconds and angles degrees anticlockwise from +x; a
/// variance reaches that far to either side.
struct ParticleEffect {
    const Picture* texture = nullptr;
    int count = 0;
    /// The particles are born evenly over this time.
    double duration = 0;
    double lifetime = 0;
    double lifetimeVariance = 0;
    double angle = 0;
    double angleVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    /// The share of its speed that a particle loses in a second.
    double drag = 0;
    Vec2 gravity;
    /// The variance of the place of birth.
    Vec2 spread;
    double startSize = 0;
    double endSize = 0;
    /// A share of the size.
    double sizeVariance = 0;
    double spinVariance = 0;
    double startOpacity = 1;
    double endOpacity = 1;

    /// Nothing, and a warning, if the file is missing or broken.
    static std::optional<ParticleEffect> load(const Host& host, const std::string& name);
};

} // namespace brackenfold
