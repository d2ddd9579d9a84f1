#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace brackenfold {

/// Two nodes whose bodies have begun to touch, in no particular order.
struct Contact {
    Node& first;
    Node& second;
};

/// Moves the nodes of a scene that carry bodies.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Points a second, each second.
    Vec2 gravity;
    bool showsOutlines = false;

    /// If a listener answers false, the two pass through each other until they have parted.
    void listen(std::function<bool(const Contact&)> listener);

    /// Bodies follow their nodes, the world moves on by a frame, and the nodes follow their bodies.
    void step(Node& root, const bool& reportContacts);
    /// Every shape, and the points at which they press on each other.
    void drawOutlines(Canvas& canvas) const;

private:
    struct Simulation;
    std::unique_ptr<Simulation> simulation;
};

} // namespace brackenfold
