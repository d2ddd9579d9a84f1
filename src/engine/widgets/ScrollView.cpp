#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

namespace brackenfold {
namespace {

/// A tap wobbles by less than this many points.
constexpr double dragThreshold = 10;
/// The share of the finger's travel that the content follows past its ends.
constexpr double stretch = 0.4;
/// Points a frame.
constexpr double topSpeed = 70;
/// A finger that lands on content faster than this only catches it, and presses nothing.
constexpr double catchSpeed = 3;
constexpr double restSpeed = 0.1;

// Shares per frame.
constexpr double newSpeedWeight = 0.4;
constexpr double glideKept = 0.94;
constexpr double overshootSpeedKept = 0.5;
constexpr double overshootKept = 0.8;

} // namespace

ScrollView::ScrollView(Vec2 viewSize, Vec2 contentSize) : inner(add<Node>()) {
    size = viewSize;
    anchor = {};
    clipsChildren = true;
    inner.size = contentSize;
    inner.anchor = {};
    inner.position.y = size.y - contentSize.y;
}

double ScrollView::overshoot() const {
    const double atTop = size.y - inner.size.y;
    return inner.position.y - std::clamp(inner.position.y, atTop, std::max(atTop, 0.0));
}

void ScrollView::advance() {
    const double dragged = std::clamp(std::exchange(draggedThisFrame, 0), -topSpeed, topSpeed);
    if (grip) {
        speed = std::lerp(speed, dragged, newSpeedWeight);
        return;
    }

    inner.position.y += speed;
    const double past = overshoot();
    speed *= past == 0 ? glideKept : overshootSpeedKept;
    inner.position.y -= std::abs(past) < 1 ? past : past * (1 - overshootKept);
    if (std::abs(speed) < restSpeed) {
        speed = 0;
        // On whole points pictures and text are sharp.
        if (past == 0) inner.position.y = std::round(inner.position.y);
    }
}

Claim ScrollView::touchBegan(const Touch& touch) {
    const Vec2 point = fromCanvas(touch.onCanvas);
    if (grip || !Rect{{}, size}.contains(point)) return Claim::none;

    const bool caught = std::abs(std::exchange(speed, 0)) > catchSpeed;
    grip = Grip{.finger = touch.finger, .y = point.y, .dragging = caught};
    return caught ? Claim::sole : Claim::shared;
}

Claim ScrollView::touchMoved(const Touch& touch) {
    const double travel = fromCanvas(touch.onCanvas).y - grip->y;
    if (!grip->dragging && std::abs(travel) < dragThreshold) return Claim::shared;

    grip->dragging = true;
    grip->y += travel;
    draggedThisFrame += travel;

    const double unstretched = inner.position.y + overshoot() * (1 / stretch - 1);
    inner.position.y = unstretched + travel;
    inner.position.y -= overshoot() * (1 - stretch);
    return Claim::sole;
}

void ScrollView::touchEnded(const Touch& /*touch*/) { grip.reset(); }

void ScrollView::touchCancelled(int /*finger*/) {
    grip.reset();
    speed = 0;
}

} // namespace brackenfold
