/*
 * Runs each laser on an endless picture action that writes the shown picture's index into its
 * Mounted entry; the per-frame check then reads that index to fit the matching body. Add the
 * lasers before HardlesAnimation, since it gives a cycle to those already mounted.
 */
#include "levels/mechanics/Lasers.h"

#include "engine/scene/actions.h"

namespace brackenfold {
namespace {

constexpr std::size_t pictureCount = 6;

std::string nameOf(const Laser& laser, std::size_t number) {
    return std::string(laser.set) + "_" + std::to_string(number);
}

} // namespace

void Lasers::add(const Laser& laser) {
    const std::size_t number = laser.startsDark ? pictureCount : 1;
    Sprite& sprite =
        level.addSprite(nameOf(laser, number) + ".png", {.at = laser.at, .scale = laser.scale, .z = laser.z});
    lasers.push_back({laser, sprite});
    fitBody(lasers.back(), number);
}

void Lasers::HardlesAnimation() {
    for (Mounted& mounted : lasers) {
        auto firing = act::animate(level.pictures(mounted.laser.set, 1, pictureCount), 0.2s,
                                   [&mounted](std::size_t index) { mounted.index = index; });
        auto cycle = act::forever(act::wait(mounted.laser.pause), std::move(firing));
        mounted.sprite.run(act::sequence(act::wait(mounted.laser.delay), std::move(cycle)));
    }
    level.startChecks();
}

void Lasers::swapBodies() {
    // Indices count from 0 and names from 1: index 2 takes the body PA_Laser_3.
    for (const Mounted& mounted : lasers) fitBody(mounted, mounted.index + 1);
}

void Lasers::fitBody(const Mounted& mounted, std::size_t number) const {
    level.shapes.fit(nameOf(mounted.laser, number), mounted.sprite);
    // Set again each time, because the fit has just given the sprite a new body.
    makeKind(mounted.sprite, Kind::hazard);
}

} // namespace brackenfold
