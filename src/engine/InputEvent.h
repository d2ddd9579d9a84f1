#pragma once

#include "engine/scene/Node.h"

namespace brackenfold {

struct InputEvent {
    enum class Kind { press, move, lift, cancel, backKey };

    Kind kind = Kind::press;
    /// Unused for the Back key.
    Touch touch;
};

} // namespace brackenfold
