/*
 * Keeps children in drawing order and works out a node's placement, visibility and clipping by
 * walking up its parents. Taking things away has two stages: remove and the stop functions only
 * set flags, and sweep later destroys what is flagged, so pointers held by a walk stay good until
 * then.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace brackenfold {

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->owner = this;
    child->localZ = z;
    // Stops at the first larger z: a new 1 among 0, 1, 2 goes between the 1 and the 2.
    const auto above = std::find_if(children.begin(), children.end(), [z](auto& other) { return other->localZ > z; });
    children.insert(above, std::move(child));
}

void Node::remove() {
    removed = true;
    stopAllActions();
    for (const auto& child : children) child->remove();
}

void Node::sweep() {
    std::erase_if(actions, [](const auto& running) { return running->stopped; });
    std::erase_if(children, [](const auto& child) { return child->removed; });
    for (const auto& child : children) child->sweep();
}

Transform Node::toCanvas() const { return owner ? owner->toCanvas() * toParent() : toParent(); }

bool Node::isShown() const { return visible && (!owner || owner->isShown()); }

std::optional<Rect> Node::clipArea() const {
    if (!owner) return std::nullopt;
    return owner->clipsChildren ? owner->toCanvas().bounds(owner->size) : owner->clipArea();
}

void Node::run(ActionPtr action, int group) {
    // Each entry has its own allocation, so a callback may start an action while
    // Scene::advanceActions holds pointers to others.
    actions.push_back(std::make_unique<Running>(Running{std::move(action), group}));
}

void Node::stopActions(int group) {
    for (const auto& running : actions) {
        if (running->group == group) running->stopped = true;
    }
}

void Node::stopAllActions() {
    for (const auto& running : actions) running->stopped = true;
}

} // namespace brackenfold
