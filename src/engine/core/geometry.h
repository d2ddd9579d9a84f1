#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brackenfold {

/// A point, a size or a pair of factors. On the canvas, y is up.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }

    double length() const { return std::sqrt(x * x + y * y); }
    /// Zero stays zero.
    Vec2 normalised() const { return *this == Vec2{} ? Vec2{} : *this / length(); }
};

/// Exactly `to` at fraction 1, so that repeated moves cannot drift.
constexpr Vec2 lerp(Vec2 from, Vec2 to, double fraction) {
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// An upright rectangle that includes its edges.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr bool contains(Vec2 point) const { return overlaps({point, point}); }
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// An affine map, given by where it sends the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales about `pivot`, turns clockwise about it, then puts it at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, double degrees) {
        const double sin = degrees == 0 ? 0 : std::sin(radians(degrees));
        const double cos = degrees == 0 ? 1 : std::cos(radians(degrees));
        Transform result{Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, {}};
        result.origin = position - result.vector(pivot);
        return result;
    }

    constexpr Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return vector(p) + origin; }
    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.vector(inner.xAxis), outer.vector(inner.yAxis), outer.point(inner.origin)};
    }

    /// A map that flattens everything has no inverse, and gives itself.
    constexpr Transform inverse() const {
        const double area = determinant();
        if (area == 0) return *this;
        Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        result.origin = result.vector(origin) * -1;
        return result;
    }

    /// The upright box around the image of the rectangle from (0, 0) to `size`.
    constexpr Rect bounds(Vec2 size) const {
        const Vec2 a = xAxis * size.x;
        const Vec2 b = yAxis * size.y;
        const Vec2 low{std::min(a.x, 0.0) + std::min(b.x, 0.0), std::min(a.y, 0.0) + std::min(b.y, 0.0)};
        return {origin + low, origin + a + b - low};
    }
};

} // namespace brackenfold
