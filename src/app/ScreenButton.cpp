/*
 * Builds the opening and pressing animations as sequences that the node plays over later frames,
 * so a button's action runs well after press has returned.
 */
#include "app/ScreenButton.h"

#include <utility>

namespace brackenfold {

void playOpenAnimation(Node& node, Seconds delay, Seconds leg) {
    constexpr Vec2 line{0.005, 1};
    // Takes the present scale as the final one, so calling this again midway would make a shrunken
    // size permanent.
    const Vec2 full = std::exchange(node.scale, {});
    node.run(act::sequence(act::wait(delay), act::scaleTo(leg, full * line), act::scaleTo(leg, full)));
}

void ScreenButton::press(std::function<void()> action, Seconds leg) {
    sprite.run(act::sequence(dip(leg), act::call(std::move(action))));
}

void ScreenButton::pressAndWait(Seconds wait, std::function<void()> action) {
    sprite.run(act::sequence(dip(0.1s), act::wait(wait), act::call(std::move(action))));
}

ActionPtr ScreenButton::dip(Seconds leg) const {
    return act::sequence(act::scaleTo(leg, restingScale * 0.9), act::scaleTo(leg, restingScale));
}

} // namespace brackenfold
