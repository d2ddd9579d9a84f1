#pragma once

#include "engine/core/time.h"

#include <memory>
#include <optional>

namespace brackenfold {

class Node;

/// Something that happens to a node over time. The game makes them with the functions in actions.h.
class Action {
public:
    struct Target {
        Node& node;
        /// Turns true when a callback stops the action in mid-step.
        const bool& stopped;
    };

    virtual ~Action() = default;

    /// Once the action has ended, gives the part of `time` that it did not need, and is ready to run again.
    virtual std::optional<Ticks> advance(const Target& target, Ticks time) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace brackenfold
