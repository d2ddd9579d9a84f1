/*
 * Computes the area and mass of shapes and decides which pairs collide or are reported. A Body
 * that is destroyed tells its simulated counterpart, which would otherwise keep a dangling
 * pointer.
 */
#include "engine/physics/Body.h"

#include "engine/physics/SimulatedBody.h"

namespace brackenfold {

double Shape::area() const {
    if (corners.empty()) return std::numbers::pi * radius * radius;
    // The shoelace formula: each edge of a 2 by 2 box around the origin adds 2, so the sum is 8
    // and the area 4. Clockwise corners give a negative sum, hence the abs.
    double twice = 0;
    Vec2 previous = corners.back();
    for (const Vec2 corner : corners) {
        twice += previous.x * corner.y - previous.y * corner.x;
        previous = corner;
    }
    return std::abs(twice) / 2;
}

bool Shape::collidesWith(const Shape& other) const {
    if (group != 0 && group == other.group) return group > 0;
    return (masks.category & other.masks.collision) != 0 && (other.masks.category & masks.collision) != 0;
}

// Groups play no part here.
bool Shape::isReportedWith(const Shape& other) const {
    return (masks.category & other.masks.contactTest) != 0 && (other.masks.category & masks.contactTest) != 0;
}

Body::~Body() {
    if (simulated) simulated->orphan();
}

std::unique_ptr<Body> Body::box(Vec2 size) {
    const Vec2 half = size / 2;
    auto body = std::make_unique<Body>();
    body->addShape({.corners = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}});
    return body;
}

void Body::addShape(Shape shape) {
    mass += shape.area() * shape.material.density;
    parts.push_back(std::move(shape));
}

void Body::setMasks(Masks masks) {
    for (Shape& shape : parts) shape.masks = masks;
}

} // namespace brackenfold
