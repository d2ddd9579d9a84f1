#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ParticleEffect.h"

#include <vector>

namespace brackenfold {

/// Plays an effect once. Particles stay where they were born when the emitter moves on, which makes a trail.
class ParticleEmitter : public Node {
public:
    ParticleEmitter(const ParticleEffect& effect, Random& random) : effect(effect), random(random) {}

    bool hasEnded() const { return born == effect.count && particles.empty(); }

    void advance() override;
    void draw(Canvas& canvas) const override;

private:
    struct Particle {
        /// The emitter's position at the time, in the parent's space.
        Vec2 birthplace;
        /// From the birthplace, before the emitter's scale.
        Vec2 offset;
        Vec2 velocity;
        double sizeFactor = 1;
        double rotation = 0;
        double spin = 0;
        double lifetime = 0;
        double age = 0;
    };

    Particle bear();

    ParticleEffect effect;
    Random& random;
    std::vector<Particle> particles;
    double elapsed = 0;
    int born = 0;
};

} // namespace brackenfold
