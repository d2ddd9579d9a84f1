#pragma once

#include "engine/InputEvent.h"

#include <SDL_events.h>

#include <map>
#include <vector>

namespace brackenfold {

/// Makes fingers of the left mouse button and of real touches, and the Back key of Escape.
class InputTranslator {
public:
    /// `windowSize` is in the units of mouse events.
    std::vector<InputEvent> translate(const SDL_Event& event, Vec2 windowSize);

private:
    /// A device and a finger on it.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;

    /// `share` is the place as a share of the window, from its upper left corner.
    std::vector<InputEvent> touch(InputEvent::Kind kind, Source source, Vec2 share);
    std::vector<InputEvent> liftAll();

    std::map<Source, int> fingersDown;
    int nextFinger = 0;
};

} // namespace brackenfold
