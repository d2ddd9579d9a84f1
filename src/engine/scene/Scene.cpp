/*
 * Carries one scene through a frame: its clock and actions, its physics step and its drawing. The
 * tree is flattened into lists of pointers before the callbacks or the drawing start, so nodes
 * added on the way do not disturb the loops. Those pointers hold because removed nodes stay
 * allocated until the tree is swept.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace brackenfold {

PhysicsWorld& Scene::createPhysicsWorld(Vec2 gravity) {
    physics = std::make_unique<PhysicsWorld>();
    physics->gravity = gravity;
    return *physics;
}

std::vector<Node*> Scene::nodesInDrawingOrder() {
    std::vector<Node*> nodes;
    tree.forEach([&](Node& node) { nodes.push_back(&node); });
    // The sort must be stable, so that nodes with equal globalZ keep the tree's order.
    std::stable_sort(nodes.begin(), nodes.end(), [](Node* a, Node* b) { return a->globalZ < b->globalZ; });
    return nodes;
}

void Scene::advanceActions() {
    timers.beginFrame();

    // Listed first, so that whatever a callback starts waits for the next frame.
    dueNodes.clear();
    dueActions.clear();
    tree.forEach([&](Node& node) {
        dueNodes.push_back(&node);
        for (const auto& running : node.actions) dueActions.emplace_back(&node, running.get());
    });

    for (const auto& [node, running] : dueActions) {
        // An earlier callback in this loop may have stopped this action or removed its node, which
        // sets the same flag.
        if (running->stopped) continue;
        if (running->action->advance({*node, running->stopped}, frameTicks)) running->stopped = true;
    }
    for (Node* node : dueNodes) {
        if (!node->isRemoved()) node->advance();
    }
}

void Scene::stepPhysics(const bool& reportContacts) {
    if (physics) physics->step(tree, reportContacts);
}

void Scene::draw(Canvas& canvas) {
    for (const Node* node : nodesInDrawingOrder()) {
        if (!node->isShown()) continue;
        canvas.clipTo(node->clipArea());
        node->draw(canvas);
    }
    canvas.clipTo(std::nullopt);
    if (physics && physics->showsOutlines) physics->drawOutlines(canvas);
}

} // namespace brackenfold
