#pragma once

#include "engine/scene/Scene.h"

#include <map>
#include <vector>

namespace brackenfold {

/// Remembers which nodes claimed each finger, and tells them the rest of its touch.
class TouchRouter {
public:
    /// Offers the finger to the scene's nodes, topmost first.
    void press(Scene& scene, const Touch& touch);
    void move(const Touch& touch);
    void lift(const Touch& touch);
    void cancel(int finger);
    void cancelAll();
    /// Must run before removed nodes are destroyed.
    void forgetRemovedNodes();

private:
    std::vector<Node*> takeClaimers(int finger);

    std::map<int, std::vector<Node*>> claimers;
};

} // namespace brackenfold
