/*
 * Keeps one library body in step with one node. Before the space's step, followNode() copies the
 * node's placement, mass and velocity in and planTravel() may shorten the coming move; the two
 * integrate functions run inside the step; moveNode() then hands back only what changed since
 * followNode(). The calls must therefore come in that order within a frame.
 */
#include "engine/physics/SimulatedBody.h"

#include <algorithm>

namespace brackenfold {
namespace {

// The library aborts on values outside its range, and a shapes file can hold anything.
constexpr double farthestCorner = 1e6;
constexpr double smallestArea = 1e-3;
constexpr double lightestMass = 1e-3;
constexpr double heaviestMass = 1e12;
constexpr double highestFriction = 100;

/// Points. Enough for the library to find the contact, and too little to see.
constexpr double deepestImpact = 3;

// A damping of 0.5 keeps 1 - 0.5 / 60, about 0.992, of the speed in a frame. The clamp lets a very
// high damping stop a body but not reverse it.
double keptAfter(double damping, double time) { return std::clamp(1 - damping * time, 0.0, 1.0); }

cpVect limited(cpVect velocity, double limit) { return cpvclamp(velocity, std::max(limit, 0.0)); }

/// Null for a shape that is flat or absurdly large.
cpShape* makeShape(cpBody* body, const Shape& shape, Vec2 scale) {
    if (shape.area() * std::abs(scale.x * scale.y) < smallestArea) return nullptr;
    if (shape.corners.empty()) {
        // A circle has to stay round, so only the horizontal scale counts: radius 10 at scale (2,
        // 3) becomes 20.
        const double radius = std::abs(shape.radius * scale.x);
        const Vec2 centre = shape.offset * scale;
        return radius + centre.length() < farthestCorner ? cpCircleShapeNew(body, radius, toLibrary(centre)) : nullptr;
    }
    std::vector<cpVect> corners;
    for (const Vec2 corner : shape.corners) {
        corners.push_back(toLibrary((corner + shape.offset) * scale));
        if (cpvlength(corners.back()) >= farthestCorner) return nullptr;
    }
    // The library takes the convex hull of the corners, so neither their winding nor a mirroring
    // scale matters. The hull can have fewer corners, which is why unitMoment() reads them back
    // from the finished shape.
    return cpPolyShapeNew(body, static_cast<int>(corners.size()), corners.data(), cpTransformIdentity, 0);
}

/// The moment that `made` would have with a mass of 1.
double unitMoment(const Shape& shape, const cpShape* made) {
    if (shape.corners.empty())
        return cpMomentForCircle(1, 0, cpCircleShapeGetRadius(made), cpCircleShapeGetOffset(made));
    std::vector<cpVect> hull(static_cast<std::size_t>(cpPolyShapeGetCount(made)));
    std::generate(hull.begin(), hull.end(), [made, index = 0]() mutable { return cpPolyShapeGetVert(made, index++); });
    return cpMomentForPoly(1, cpPolyShapeGetCount(made), hull.data(), cpvzero, 0);
}

} // namespace

// The mass and moment of 1 only get the body made; applyMass() sets the real ones for a dynamic
// body.
SimulatedBody::SimulatedBody(cpSpace& space, Node& node)
    : space(space), carrier(node), body(node.body.get()), handle(cpBodyNew(1, 1)) {
    body->simulated = this;
    cpBodySetUserData(handle.get(), this);
    cpBodySetVelocityUpdateFunc(handle.get(), integrateVelocity);
    cpBodySetPositionUpdateFunc(handle.get(), integratePosition);
    cpSpaceAddBody(&space, handle.get());
}

SimulatedBody::~SimulatedBody() {
    if (body) body->simulated = nullptr;
    removeShapes();
    cpSpaceRemoveBody(&space, handle.get());
}

void SimulatedBody::followNode() {
    Vec2 scale{1, 1};
    double rotation = 0;
    // Scales multiply and rotations add up through the parents: scale 2 inside a parent at 0.5
    // comes to 1.
    for (const Node* node = &carrier; node; node = node->parent()) {
        scale = scale * node->scale;
        rotation += node->rotation;
    }
    // Shapes can be added to a Body but not otherwise altered, except for their masks, which the
    // library is never given. The count is thus enough to notice a change.
    if (scale != builtScale || body->shapes().size() != builtShapes) rebuildShapes(scale);
    // Follows the rebuild, which works out the moment per mass.
    applyMass();

    // Nodes turn clockwise in degrees and the library anticlockwise in radians, hence the minus.
    before = {carrier.position, carrier.toCanvas().point(carrier.size / 2), -radians(rotation)};
    cpBodySetAngle(handle.get(), before.angle);
    cpBodySetPosition(handle.get(), toLibrary(before.position));
    // The limit is applied here too, because integrateVelocity() leaves bodies that are not
    // dynamic alone.
    cpBodySetVelocity(handle.get(), limited(toLibrary(body->linearVelocity), body->speedLimit));
    body->velocityWasSet = false;
}

// Keeps a fast circle from passing through an obstacle within one frame, by sweeping it along its
// path and cutting the move at the first hit. At 600 points a second it would travel 10 points; a
// hit at 0.4 of the way leaves 4. Up to 180 points a second the travel is at most 3 points and
// needs no sweep. Polygons are not swept.
void SimulatedBody::planTravel() {
    travelShare = 1;
    const cpVect travel = cpvmult(cpBodyGetVelocity(handle.get()), frameSeconds);
    if (!body->dynamic || cpvlength(travel) <= deepestImpact) return;

    for (const Part& part : parts) {
        if (!part.shape().corners.empty()) continue;
        const cpVect from = cpBodyLocalToWorld(handle.get(), cpCircleShapeGetOffset(part.handle.get()));
        const cpVect to = cpvadd(from, travel);
        // The swept circle is smaller by the permitted depth: with radius 20 it is 17, so the real
        // one ends up to 3 points inside the obstacle, where the library notices the contact.
        const double core = std::max(cpCircleShapeGetRadius(part.handle.get()) - deepestImpact, 0.0);

        auto stopAt = [&](const cpShape* obstacle) {
            const Part& other = partOf(obstacle);
            cpSegmentQueryInfo hit{};
            if (other.owner == this || !part.shape().collidesWith(other.shape())) return;
            // At zero it is in there already, and must be free to get out.
            if (cpShapeSegmentQuery(obstacle, from, to, core, &hit) && hit.alpha > 0) {
                travelShare = std::min(travelShare, hit.alpha);
            }
        };
        // The library takes a plain function, so the capturing lambda travels through the data
        // pointer.
        const auto visit = [](cpShape* found, void* visitor) { (*static_cast<decltype(stopAt)*>(visitor))(found); };
        const cpBB path = cpBBMerge(cpBBNewForCircle(from, core), cpBBNewForCircle(to, core));
        cpSpaceBBQuery(&space, path, CP_SHAPE_FILTER_ALL, visit, &stopAt);
    }
}

// Shortens the move and the turn of this step but not the velocity, so the impact is still
// resolved at full speed.
void SimulatedBody::integratePosition(cpBody* handle, cpFloat time) {
    cpBodyUpdatePosition(handle, time * static_cast<SimulatedBody*>(cpBodyGetUserData(handle))->travelShare);
}

void SimulatedBody::moveNode() {
    // A velocity set during the step, as by a contact listener, wins over the library's and is
    // used from the next followNode() on.
    if (!body->velocityWasSet) body->linearVelocity = fromLibrary(cpBodyGetVelocity(handle.get()));

    const Vec2 travel = fromLibrary(cpBodyGetPosition(handle.get())) - before.position;
    // If the node was repositioned during the step, that position stands and the travel is
    // dropped.
    if (travel != Vec2{} && carrier.position == before.nodePosition) {
        // The travel is in canvas points and the position in the parent's: under a parent at scale
        // 2, 10 points become 5.
        carrier.position = carrier.position + carrier.parent()->toCanvas().inverse().vector(travel);
    }
    if (body->canRotate) carrier.rotation -= (cpBodyGetAngle(handle.get()) - before.angle) / radians(1);
}

void SimulatedBody::integrateVelocity(cpBody* handle, cpVect gravity, cpFloat /*damping*/, cpFloat time) {
    const Body* body = static_cast<SimulatedBody*>(cpBodyGetUserData(handle))->body;
    // Without a Body there are no settings to apply, and one that is not dynamic keeps the
    // velocity it was given.
    if (!body || cpBodyGetType(handle) != CP_BODY_TYPE_DYNAMIC) return;

    const cpVect kept = cpvmult(cpBodyGetVelocity(handle), keptAfter(body->linearDamping, time));
    const cpVect pull = cpvmult(gravity, body->feelsGravity ? time : 0);
    cpBodySetVelocity(handle, limited(cpvadd(kept, pull), body->speedLimit));

    const double spin = cpBodyGetAngularVelocity(handle) * keptAfter(body->angularDamping, time);
    // A body that cannot rotate gets a limit of 0, which clears its spin.
    const double fastestSpin = body->canRotate ? std::max(body->angularSpeedLimit, 0.0) : 0;
    cpBodySetAngularVelocity(handle, std::clamp(spin, -fastestSpin, fastestSpin));
}

void SimulatedBody::applyMass() {
    cpBodySetType(handle.get(), body->dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC);
    if (!body->dynamic) return;
    const double mass = std::clamp(body->mass, lightestMass, heaviestMass);
    cpBodySetMass(handle.get(), mass);
    // An infinite moment means that no force can turn the body. It also serves a body without
    // usable shapes, whose moment would otherwise be zero.
    cpBodySetMoment(handle.get(), body->canRotate && momentPerMass > 0 ? mass * momentPerMass : Body::unlimited);
}

void SimulatedBody::rebuildShapes(Vec2 scale) {
    removeShapes();
    builtScale = scale;
    builtShapes = body->shapes().size();
    // The library keeps pointers to the parts, so the list must not move.
    parts.reserve(builtShapes);

    double area = 0;
    double moment = 0;
    for (std::size_t index = 0; index < builtShapes; ++index) {
        const Shape& shape = body->shapes()[index];
        cpShape* const made = makeShape(handle.get(), shape, scale);
        if (!made) continue;
        // The index is that of the Body's own list, which differs from the place in parts once a
        // shape has been skipped.
        Part& part = parts.emplace_back(Part{this, index, Owned<cpShape, cpShapeFree>(made)});
        cpShapeSetUserData(made, &part);
        // The filter rules out only pairs of the same crowd, where 0 is none. Masks and groups are
        // left to the contact callback.
        cpShapeSetFilter(made, cpShapeFilterNew(body->crowd, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES));
        cpShapeSetFriction(made, std::clamp(shape.material.friction, 0.0, highestFriction));
        cpShapeSetElasticity(made, std::clamp(shape.material.restitution, 0.0, 1.0));
        cpSpaceAddShape(&space, made);
        area += cpShapeGetArea(made);
        moment += cpShapeGetArea(made) * unitMoment(shape, made);
    }
    // A mean weighted by area: areas of 100 and 300 with unit moments of 40 and 80 give 28000 /
    // 400 = 70.
    momentPerMass = area > 0 ? moment / area : 0;
}

void SimulatedBody::removeShapes() {
    // The space must let go of the shapes before clear() frees them.
    for (const Part& part : parts) cpSpaceRemoveShape(&space, part.handle.get());
    parts.clear();
}

void SimulatedBody::drawOutline(Canvas& canvas) const {
    constexpr int circleSides = 24;
    constexpr std::uint8_t faint = 110;
    const Transform toCanvas = Transform::placing({}, fromLibrary(cpBodyGetPosition(handle.get())), builtScale,
                                                  -cpBodyGetAngle(handle.get()) / radians(1));
    for (const Part& part : parts) {
        const Shape& shape = part.shape();
        std::vector<Vec2> outline = shape.corners;
        // Runs for circles only, giving 24 corners 15 degrees apart.
        for (int side = 0; shape.corners.empty() && side < circleSides; ++side) {
            const double angle = radians(360.0 * side / circleSides);
            outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * shape.radius);
        }
        // Starting from the last corner closes the outline.
        Vec2 previous = outline.back();
        for (const Vec2 corner : outline) {
            canvas.drawLine(toCanvas.point(previous + shape.offset), toCanvas.point(corner + shape.offset), black,
                            faint);
            previous = corner;
        }
    }
}

} // namespace brackenfold
