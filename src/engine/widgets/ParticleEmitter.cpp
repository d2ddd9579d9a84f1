/*
 * Simulates particles a frame at a time in advance() and paints them in draw(). Each particle
 * keeps its birthplace, in the parent's space, apart from its drift. Moving the emitter therefore
 * leaves earlier particles behind, while its current scale applies to all of them on drawing.
 */
#include "engine/widgets/ParticleEmitter.h"

#include <algorithm>

namespace brackenfold {

ParticleEmitter::Particle ParticleEmitter::bear() {
    const double angle = radians(random.around(effect.angle, effect.angleVariance));
    return {
        .birthplace = position,
        .offset = {random.around(0, effect.spread.x), random.around(0, effect.spread.y)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * random.around(effect.speed, effect.speedVariance),
        .sizeFactor = random.around(1, effect.sizeVariance),
        .rotation = random.around(0, 180),
        .spin = random.around(0, effect.spinVariance),
        .lifetime = random.around(effect.lifetime, effect.lifetimeVariance),
    };
}

void ParticleEmitter::advance() {
    elapsed += frameSeconds;
    // A duration of 0 skips the division and bears all at once. With 10 particles over 2 seconds,
    // the share at 0.5 seconds is 0.25, and the loop runs while born < 2.5, which makes 3. The
    // share ends at exactly 1, so born reaches the count that hasEnded() waits for.
    const double share = elapsed < effect.duration ? elapsed / effect.duration : 1;
    for (; born < share * effect.count; ++born) particles.push_back(bear());

    const double kept = std::clamp(1 - effect.drag * frameSeconds, 0.0, 1.0);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + effect.gravity * frameSeconds;
        particle.offset = particle.offset + particle.velocity * frameSeconds;
        particle.rotation += particle.spin * frameSeconds;
        particle.age += frameSeconds;
    }
    // This also drops particles born with a lifetime of zero or less before they are drawn, so
    // draw() can divide by the lifetime.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::draw(Canvas& canvas) const {
    const Picture& texture = *effect.texture;
    if (texture.size.x == 0) return;

    const Transform parentToCanvas = parent()->toCanvas();
    for (const Particle& particle : particles) {
        const double life = particle.age / particle.lifetime;
        // The size is a width in points: halfway from 20 to 10, with a factor of 1, it is 15, and
        // a texture 30 wide gets a zoom of 0.5.
        const double zoom = std::lerp(effect.startSize, effect.endSize, life) * particle.sizeFactor / texture.size.x;
        const double alpha = std::clamp(std::lerp(effect.startOpacity, effect.endOpacity, life), 0.0, 1.0);
        const Vec2 at = particle.birthplace + particle.offset * scale;
        const Transform placement = Transform::placing(texture.size / 2, at, scale * zoom, particle.rotation);
        canvas.drawPicture(texture, parentToCanvas * placement, static_cast<std::uint8_t>(opaque * alpha), {});
    }
}

} // namespace brackenfold
