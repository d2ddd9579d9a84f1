#pragma once

#include "engine/core/geometry.h"

#include <limits>
#include <memory>
#include <vector>

namespace brackenfold {

/// Where two shapes meet, their frictions multiply, and so do their restitutions.
struct Material {
    double density = 0.1;
    double restitution = 0.5;
    double friction = 0.5;
};

/// Two shapes collide if each one's category shares a bit with the other's collision mask, and their contact is
/// reported if each one's category shares a bit with the other's contact-test mask.
struct Masks {
    static constexpr int all = -1;

    int category = all;
    int collision = all;
    int contactTest = 0;
};

/// A convex polygon, or without corners a circle; measured from the middle of the node that carries it.
struct Shape {
    std::vector<Vec2> corners;
    double radius = 0;
    Vec2 offset;
    Material material;
    Masks masks;
    /// Overrules the masks between shapes that share it: they collide if it is positive, and not if negative.
    int group = 0;
    int tag = 0;

    double area() const;
    bool collidesWith(const Shape& other) const;
    bool isReportedWith(const Shape& other) const;
};

class SimulatedBody;

/// A node's physical side. It joins the scene's world at the next step, and but for the crowd, any of it may be changed
/// at any time, even from inside a contact.
class Body {
public:
    static constexpr double unlimited = std::numeric_limits<double>::infinity();

    Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    static std::unique_ptr<Body> box(Vec2 size);

    /// A body that is not dynamic moves by its velocity alone, and carries what stands on it.
    bool dynamic = true;
    bool feelsGravity = true;
    /// Whether forces can turn it. It turns with its node either way.
    bool canRotate = true;
    /// The share of its speed that it loses in a second.
    double linearDamping = 0;
    double angularDamping = 0;
    double speedLimit = unlimited;
    /// Radians a second.
    double angularSpeedLimit = unlimited;
    double mass = 0;
    /// Bodies that share one, other than 0, ignore each other outright. It spares a heap of them the tests of every
    /// pair.
    unsigned crowd = 0;

    Vec2 velocity() const { return linearVelocity; }
    void setVelocity(Vec2 wanted) {
        linearVelocity = wanted;
        velocityWasSet = true;
    }

    /// Counts the shape's mass in.
    void addShape(Shape shape);
    const std::vector<Shape>& shapes() const { return parts; }
    void setMasks(Masks masks);
    /// That of the first shape.
    int collisionMask() const { return parts.empty() ? Masks::all : parts.front().masks.collision; }

private:
    friend class SimulatedBody;

    std::vector<Shape> parts;
    Vec2 linearVelocity;
    bool velocityWasSet = false;
    SimulatedBody* simulated = nullptr;
};

} // namespace brackenfold
