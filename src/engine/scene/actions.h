#pragma once

#include "engine/core/geometry.h"
#include "engine/host.h"
#include "engine/scene/Action.h"

#include <functional>
#include <vector>

/// Every change starts from the state that the node has when the step is reached, and sets the value anew in each
/// frame, so it ends on its target whatever else moved the node meanwhile. Angles are degrees, clockwise.
namespace brackenfold::act {

ActionPtr moveTo(Seconds duration, Vec2 target);
ActionPtr moveBy(Seconds duration, Vec2 offset);
/// One arc that rises `height` above the straight line.
ActionPtr jumpTo(Seconds duration, Vec2 target, double height);
ActionPtr scaleTo(Seconds duration, Vec2 target);
/// The shorter way round.
ActionPtr rotateTo(Seconds duration, double target);
ActionPtr rotateBy(Seconds duration, double angle);
/// For a sprite: changes the share of its picture that is drawn.
ActionPtr revealTo(Seconds duration, double fraction);

ActionPtr wait(Seconds duration);
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr remove();

/// For a sprite: shows the pictures in turn and leaves the last one. `onPicture` hears the index of each.
ActionPtr animate(const std::vector<const Picture*>& pictures, Seconds each,
                  const std::function<void(std::size_t)>& onPicture = {});

ActionPtr sequence(std::vector<ActionPtr> steps);

template <std::same_as<ActionPtr>... Steps> ActionPtr sequence(Steps... steps) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(steps)), ...);
    return sequence(std::move(list));
}

ActionPtr forever(ActionPtr step);

template <std::same_as<ActionPtr>... Steps> ActionPtr forever(ActionPtr first, ActionPtr second, Steps... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

} // namespace brackenfold::act
