/*
 * Fills a ParticleEffect from a property list, all or nothing: at() throws for a missing key, and
 * one handler turns that into a warning and an empty result. A missing file takes the same path,
 * since its empty value has no keys. A key whose text is no number does not fail; it reads as
 * zero.
 */
#include "engine/widgets/ParticleEffect.h"

#include "engine/storage/Property.h"

#include <algorithm>
#include <stdexcept>

namespace brackenfold {
namespace {

/// More than any effect needs; a garbled count must not stall the game.
constexpr int mostParticles = 500;

} // namespace

std::optional<ParticleEffect> ParticleEffect::load(const Host& host, const std::string& name) {
    const Property file = readPropertyList(host.assets.path(name));
    try {
        // The members are evaluated in order, so with an empty property list at("texture") throws
        // before a picture is asked for. The effect keeps just the picture's address, so the
        // picture must outlive it.
        return ParticleEffect{
            .texture = &host.assets.picture(file.at("texture").text()),
            .count = std::clamp(file.at("count").integer(), 0, mostParticles),
            .duration = file.at("duration").number(),
            .lifetime = file.at("lifetime").number(),
            .lifetimeVariance = file.at("lifetime_variance").number(),
            .angle = file.at("angle").number(),
            .angleVariance = file.at("angle_variance").number(),
            .speed = file.at("speed").number(),
            .speedVariance = file.at("speed_variance").number(),
            .drag = file.at("drag").number(),
            .gravity = file.at("gravity").point(),
            .spread = file.at("spread").point(),
            .startSize = file.at("start_size").number(),
            .endSize = file.at("end_size").number(),
            .sizeVariance = file.at("size_variance").number(),
            .spinVariance = file.at("spin_variance").number(),
            .startOpacity = file.at("start_opacity").number(),
            .endOpacity = file.at("end_opacity").number(),
        };
    } catch (const std::out_of_range&) {
        host.log.warn("cannot read the particle file " + name);
        return std::nullopt;
    }
}

} // namespace brackenfold
