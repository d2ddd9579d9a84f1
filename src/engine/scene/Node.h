#pragma once

#include "engine/Canvas.h"
#include "engine/core/geometry.h"
#include "engine/physics/Body.h"
#include "engine/scene/Action.h"

#include <memory>
#include <optional>
#include <vector>

namespace brackenfold {

struct Touch {
    int finger = 0;
    Vec2 onCanvas;
};

/// What a node wants of a finger.
enum class Claim {
    none,
    shared,
    /// No other node hears of this finger any more.
    sole,
};

/// One thing in a scene's tree. A parent owns its children, and they are drawn over it.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Where the anchor lies in the parent's space.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, clockwise.
    double rotation = 0;
    /// The node's own space runs from (0, 0) to here.
    Vec2 size;
    /// A share of the size.
    Vec2 anchor{0.5, 0.5};
    bool visible = true;
    std::uint8_t opacity = opaque;
    /// Nodes with a higher one are drawn later, wherever they are in the tree.
    int globalZ = 0;
    std::unique_ptr<Body> body;

    /// Children are drawn by rising z, and in the order of adding where it is equal.
    template <class T, class... Arguments> T& addAtZ(int z, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }

    template <class T, class... Arguments> T& add(Arguments&&... arguments) {
        return addAtZ<T>(0, std::forward<Arguments>(arguments)...);
    }

    /// Takes the node and its children out of play at once. They are destroyed at the end of the frame, so any
    /// callback may do this to the very node that called it.
    void remove();
    bool isRemoved() const { return removed; }
    const Node* parent() const { return owner; }
    Node& firstChild() const { return *children.at(0); }

    /// Visits this node and all below it, in the tree's drawing order. The visitor must not add nodes.
    template <class Visitor> void forEach(Visitor&& visit) {
        if (removed) return;
        visit(*this);
        for (const auto& child : children) child->forEach(visit);
    }

    Transform toParent() const { return Transform::placing(anchor * size, position, scale, rotation); }
    Transform toCanvas() const;
    Vec2 fromCanvas(Vec2 point) const { return toCanvas().inverse().point(point); }
    /// Upright, in the parent's space.
    Rect boundingBox() const { return toParent().bounds(size); }
    /// False if any parent is hidden.
    bool isShown() const;
    /// The part of the canvas that the nearest clipping parent leaves to this node.
    std::optional<Rect> clipArea() const;

    /// `group` is the caller's name for actions that it may want to stop together.
    void run(ActionPtr action, int group = 0);
    void stopActions(int group);
    void stopAllActions();

    virtual void draw(Canvas& /*canvas*/) const {}
    /// Called once a frame, after the actions.
    virtual void advance() {}
    /// Called when the scene that covered this node's scene has been popped.
    virtual void uncovered() {}

    /// Only a node that claims a finger hears the rest of that touch.
    virtual Claim touchBegan(const Touch& /*touch*/) { return Claim::none; }
    virtual Claim touchMoved(const Touch& /*touch*/) { return Claim::shared; }
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(int /*finger*/) {}
    virtual void backKeyReleased() {}

protected:
    bool clipsChildren = false;

private:
    friend class Scene;

    struct Running {
        ActionPtr action;
        int group = 0;
        bool stopped = false;
    };

    void adopt(std::unique_ptr<Node> child, int z);
    /// Destroys removed children and stopped actions, all the way down.
    void sweep();

    Node* owner = nullptr;
    int localZ = 0;
    bool removed = false;
    std::vector<std::unique_ptr<Running>> actions;
    std::vector<std::unique_ptr<Node>> children;
};

} // namespace brackenfold
