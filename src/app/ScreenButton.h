#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/actions.h"

namespace brackenfold {

/// Grows a node from nothing: first to a thin upright line, then to the scale that it has now.
void playOpenAnimation(Node& node, Seconds delay, Seconds leg);

/// A sprite that its screen tests touches against. It keeps the scale that it was given, so that a press in the
/// middle of another animation still ends at the right size.
class ScreenButton {
public:
    explicit ScreenButton(Sprite& sprite) : sprite(sprite), restingScale(sprite.scale) {}

    Sprite& sprite;

    /// Never while it is hidden. `point` is in the screen's space.
    bool isHit(Vec2 point) const { return sprite.visible && sprite.boundingBox().contains(point); }

    /// Appears just after its popup's panel has.
    void open() { playOpenAnimation(sprite, 0.4s, 0.1s); }
    /// Dips, comes back, and then does `action`.
    void press(std::function<void()> action, Seconds leg = 0.1s);
    /// The same, with the time for a coin flight before the action.
    void pressAndWait(Seconds wait, std::function<void()> action);

private:
    ActionPtr dip(Seconds leg) const;

    Vec2 restingScale;
};

} // namespace brackenfold
