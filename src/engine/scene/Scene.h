#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"

#include <memory>
#include <vector>

namespace brackenfold {

/// A tree of nodes with its own clock and, if it asks for one, its own physics world.
class Scene {
public:
    Node& root() { return tree; }
    Scheduler& scheduler() { return timers; }

    PhysicsWorld& createPhysicsWorld(Vec2 gravity);
    /// Null in a scene without one.
    PhysicsWorld* physicsWorld() { return physics.get(); }

    /// Hidden nodes included.
    std::vector<Node*> nodesInDrawingOrder();

    // The steps of a frame, in their order.
    void advanceActions();
    void runTimers() { timers.runDueTimers(); }
    /// `reportContacts` is read anew for each contact.
    void stepPhysics(const bool& reportContacts);
    void destroyRemovedNodes() { tree.sweep(); }
    void draw(Canvas& canvas);

private:
    Scheduler timers;
    std::unique_ptr<PhysicsWorld> physics;
    // After the two above, because the nodes' timers and bodies sign off as they are destroyed.
    Node tree;

    // Kept between frames only to save allocations.
    std::vector<Node*> dueNodes;
    std::vector<std::pair<Node*, Node::Running*>> dueActions;
};

} // namespace brackenfold
