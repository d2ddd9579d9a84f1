#pragma once

#include "engine/scene/Node.h"

namespace brackenfold {

/// A body's collision mask, which does two jobs. It names the body in a contact. And as every category is 2, it
/// makes the character and the goal solid, while hazards and portals are only reported.
enum class Kind { hazard = 1, character = 2, goal = 3, portal = 4 };

/// Where things go that leave play.
constexpr Vec2 farPoint{1e8, 1e8};

inline Kind kindOf(const Body& body) { return static_cast<Kind>(body.collisionMask()); }

enum class Turning { locked, free };

/// Only the character feels gravity. A node without a body is left alone.
inline void makeKind(Node& node, Kind kind, Turning turning = Turning::locked) {
    if (!node.body) return;
    node.body->setMasks({.category = 2, .collision = static_cast<int>(kind), .contactTest = 2});
    node.body->feelsGravity = kind == Kind::character;
    if (turning == Turning::locked) node.body->canRotate = false;
}

/// The same, on a new body that is the whole of the node's picture.
inline void makeBox(Node& node, Kind kind, Turning turning = Turning::locked) {
    node.body = Body::box(node.size);
    makeKind(node, kind, turning);
}

} // namespace brackenfold
