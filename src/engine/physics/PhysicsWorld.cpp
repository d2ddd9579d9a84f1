/*
 * Couples a scene's nodes to a Chipmunk space. Each step drops the bodies that are out of play,
 * adds those of new nodes, copies the nodes' state in, advances the space by a frame and copies
 * the result back. While it advances, the space calls accept() for shapes that begin to touch, and
 * the masks and listeners decide whether they collide.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/quietly.h"
#include "engine/physics/SimulatedBody.h"

namespace brackenfold {
namespace {

/// Points by which resting shapes may sink into each other. More makes a runner trip on the seams in the ground.
constexpr double allowedOverlap = 0.02;
/// The share of a deeper overlap that is pushed out in a frame. The library's own tenth leaves a hard landing
/// visibly in the ground.
constexpr double overlapMendedPerFrame = 0.5;

void drawContactPoints(cpBody* /*body*/, cpArbiter* arbiter, void* canvas) {
    for (int index = 0; index < cpArbiterGetCount(arbiter); ++index) {
        const Vec2 point = fromLibrary(cpArbiterGetPointA(arbiter, index));
        static_cast<Canvas*>(canvas)->fill({point - Vec2{1, 1}, point + Vec2{1, 1}}, white, opaque);
    }
}

} // namespace

struct PhysicsWorld::Simulation {
    // Debian's build of the library greets standard output with its first space.
    Owned<cpSpace, cpSpaceFree> space{quietly(cpSpaceNew, stdout)};
    // Declared after the space and so destroyed before it, as each body removes itself from the
    // space when it goes.
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
    std::vector<std::function<bool(const Contact&)>> listeners;
    // Points at the caller's flag instead of copying it, so that a change made by one listener
    // already holds for the next in the same step.
    const bool* reportContacts = nullptr;

    static cpBool beginContact(cpArbiter* arbiter, cpSpace* /*space*/, cpDataPointer self) {
        cpShape* first = nullptr;
        cpShape* second = nullptr;
        cpArbiterGetShapes(arbiter, &first, &second);
        return static_cast<Simulation*>(self)->accept(SimulatedBody::partOf(first), SimulatedBody::partOf(second));
    }

    bool accept(const SimulatedBody::Part& first, const SimulatedBody::Part& second) const {
        const auto bothInPlay = [&] { return first.owner->isInPlay() && second.owner->isInPlay(); };
        if (!bothInPlay()) return false;

        const Contact contact{first.owner->node(), second.owner->node()};
        bool accepted = first.shape().collidesWith(second.shape());
        if (!first.shape().isReportedWith(second.shape())) return accepted;
        // Listeners hear of a reported pair even if its masks keep it from colliding, and even
        // after another listener has refused it. The flag and both bodies are checked again each
        // time, because the previous listener may have changed them.
        for (const auto& listener : listeners) {
            if (*reportContacts && bothInPlay()) accepted = listener(contact) && accepted;
        }
        return accepted;
    }
};

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {
    cpSpace* const space = simulation->space.get();
    cpSpaceSetCollisionSlop(space, allowedOverlap);
    // The library wants the share of an overlap that is left after a whole second: half kept in
    // each of 60 frames makes 0.5 to the power of 60.
    cpSpaceSetCollisionBias(space, std::pow(1 - overlapMendedPerFrame, framesPerSecond));
    cpCollisionHandler* const handler = cpSpaceAddDefaultCollisionHandler(space);
    handler->beginFunc = Simulation::beginContact;
    handler->userData = simulation.get();
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::listen(std::function<bool(const Contact&)> listener) {
    simulation->listeners.push_back(std::move(listener));
}

void PhysicsWorld::step(Node& root, const bool& reportContacts) {
    cpSpace& space = *simulation->space;
    auto& bodies = simulation->bodies;

    // Bodies are dropped here and not when their nodes go, since that may be during a step, when
    // the space is locked against removals.
    std::erase_if(bodies, [](const auto& body) { return !body->isInPlay(); });
    root.forEach([&](Node& node) {
        if (node.body && !SimulatedBody::existsFor(*node.body)) {
            bodies.push_back(std::make_unique<SimulatedBody>(space, node));
        }
    });
    for (const auto& body : bodies) body->followNode();
    // A second pass, because planning looks at the other bodies, which must all be in place by
    // then.
    for (const auto& body : bodies) body->planTravel();

    simulation->reportContacts = &reportContacts;
    cpSpaceSetGravity(&space, toLibrary(gravity));
    cpSpaceStep(&space, frameSeconds);

    for (const auto& body : bodies) {
        // A listener may have taken the node out of play during the step.
        if (body->isInPlay()) body->moveNode();
    }
}

void PhysicsWorld::drawOutlines(Canvas& canvas) const {
    for (const auto& body : simulation->bodies) {
        if (body->isInPlay()) body->drawOutline(canvas);
    }
    const auto drawContacts = [](cpBody* body, void* target) { cpBodyEachArbiter(body, drawContactPoints, target); };
    cpSpaceEachBody(simulation->space.get(), drawContacts, &canvas);
}

} // namespace brackenfold
