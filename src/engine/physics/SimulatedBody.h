#pragma once

#include "engine/core/owned.h"
#include "engine/scene/Node.h"

#include <chipmunk/chipmunk.h>

#include <memory>
#include <vector>

namespace brackenfold {

inline cpVect toLibrary(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromLibrary(cpVect v) { return {v.x, v.y}; }

/// A body's twin in the physics library. The world owns it and changes it only between steps, which is what leaves
/// the game free to change or destroy the body itself during one.
class SimulatedBody {
public:
    /// What a shape of the library stands for.
    struct Part {
        SimulatedBody* owner = nullptr;
        std::size_t shapeIndex = 0;
        Owned<cpShape, cpShapeFree> handle;

        const Shape& shape() const { return owner->body->shapes()[shapeIndex]; }
    };

    SimulatedBody(cpSpace& space, Node& node);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    static bool existsFor(const Body& body) { return body.simulated != nullptr; }
    static const Part& partOf(const cpShape* shape) { return *static_cast<Part*>(cpShapeGetUserData(shape)); }

    /// The body has been destroyed.
    void orphan() { body = nullptr; }
    bool isInPlay() const { return body && !carrier.isRemoved(); }
    Node& node() const { return carrier; }

    void followNode();
    /// Looks ahead for a round body, and cuts its next step short where that would take it deep into something solid.
    void planTravel();
    void moveNode();
    void drawOutline(Canvas& canvas) const;

private:
    static void integrateVelocity(cpBody* handle, cpVect gravity, cpFloat damping, cpFloat time);
    static void integratePosition(cpBody* handle, cpFloat time);

    void applyMass();
    void rebuildShapes(Vec2 scale);
    void removeShapes();

    cpSpace& space;
    Node& carrier;
    Body* body;
    Owned<cpBody, cpBodyFree> handle;
    std::vector<Part> parts;

    // What the parts were built from.
    Vec2 builtScale;
    std::size_t builtShapes = 0;
    double momentPerMass = 0;

    double travelShare = 1;

    /// The state before the step, to tell what the step changed from what a contact handler did.
    struct {
        Vec2 nodePosition;
        Vec2 position;
        double angle = 0;
    } before;
};

} // namespace brackenfold
