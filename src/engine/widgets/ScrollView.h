#pragma once

#include "engine/scene/Node.h"

namespace brackenfold {

/// A window on taller content, which is dragged up and down, glides on and bounces at its ends. Its position is its
/// lower left corner, and it starts at the top of the content.
class ScrollView : public Node {
public:
    ScrollView(Vec2 viewSize, Vec2 contentSize);

    Node& content() { return inner; }

    void advance() override;
    Claim touchBegan(const Touch& touch) override;
    Claim touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(int finger) override;

private:
    struct Grip {
        int finger = 0;
        double y = 0;
        bool dragging = false;
    };

    /// How far the content has gone past either end, with the sign of its position.
    double overshoot() const;

    Node& inner;
    std::optional<Grip> grip;
    double draggedThisFrame = 0;
    /// Points a frame.
    double speed = 0;
};

} // namespace brackenfold
