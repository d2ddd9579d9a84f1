/*
 * Follows each finger through a map to the nodes that claimed it. Moving, lifting and cancelling
 * take the finger's list out of the map before they call a node, so a callback that changes the
 * map cannot upset their loops; move then puts back what remains.
 */
#include "engine/scene/TouchRouter.h"

#include <algorithm>

namespace brackenfold {

void TouchRouter::press(Scene& scene, const Touch& touch) {
    cancel(touch.finger);
    auto nodes = scene.nodesInDrawingOrder();
    std::reverse(nodes.begin(), nodes.end());
    for (Node* node : nodes) {
        const Claim claim = node->isRemoved() ? Claim::none : node->touchBegan(touch);
        // Nodes that shared the finger earlier in this walk lose it here, before this one is
        // recorded as the only claimer.
        if (claim == Claim::sole) cancel(touch.finger);
        if (claim != Claim::none) claimers[touch.finger].push_back(node);
        if (claim == Claim::sole) break;
    }
}

void TouchRouter::move(const Touch& touch) {
    auto nodes = takeClaimers(touch.finger);
    // Only a sole claim counts here: a node that answers none keeps its claim. Nodes after the
    // winner do not hear of this move, only of the cancelling.
    const auto sole = std::find_if(nodes.begin(), nodes.end(), [&](Node* node) {
        return !node->isRemoved() && node->touchMoved(touch) == Claim::sole;
    });
    if (sole != nodes.end()) {
        Node* const winner = *sole;
        nodes.erase(sole);
        for (Node* loser : nodes) loser->touchCancelled(touch.finger);
        nodes = {winner};
    }
    if (!nodes.empty()) claimers[touch.finger] = std::move(nodes);
}

void TouchRouter::lift(const Touch& touch) {
    for (Node* node : takeClaimers(touch.finger)) {
        if (!node->isRemoved()) node->touchEnded(touch);
    }
}

void TouchRouter::cancel(int finger) {
    for (Node* node : takeClaimers(finger)) node->touchCancelled(finger);
}

void TouchRouter::cancelAll() {
    while (!claimers.empty()) cancel(claimers.begin()->first);
}

void TouchRouter::forgetRemovedNodes() {
    for (auto& [finger, nodes] : claimers) std::erase_if(nodes, [](Node* node) { return node->isRemoved(); });
}

std::vector<Node*> TouchRouter::takeClaimers(int finger) {
    auto entry = claimers.extract(finger);
    return entry ? std::move(entry.mapped()) : std::vector<Node*>{};
}

} // namespace brackenfold
