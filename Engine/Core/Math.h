#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace engine {

/// Vectors start at zero. Everywhere in the engine x runs right, y runs up and z is depth.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float radiansPerDegree = pi / 180;

/// Not a number counts as 0.
constexpr float clamp01(float value) { return value > 0 ? std::min(value, 1.0F) : 0.0F; }

/// Blends without clamping `t`.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Steps from `value` to `target` by at most `step`.
inline float moveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector directionOf(const Vector& vector) {
    constexpr float shortest = 0.00001F;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vector(0);
}

/// Truncates toward zero and stops at the ends of the integer's range. Not a number gives 0.
template <class Integer = int, class Number>
constexpr Integer saturate(Number value) {
    using Limits = std::numeric_limits<Integer>;
    const auto wide = static_cast<long double>(value);
    if (wide != wide) return 0;
    if (wide >= static_cast<long double>(Limits::max())) return Limits::max();
    if (wide <= static_cast<long double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// The sum, stopping at the ends of the range instead of overflowing.
template <class Integer>
constexpr Integer saturatingAdd(Integer a, Integer b) {
    Integer sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// The nearest integer, halves going to the even one.
inline int roundToInt(float value) { return saturate(std::nearbyint(value)); }

/// An upright rectangle.
struct Rect {
    Vec2 min{};  ///< The lower left corner.
    Vec2 size{};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5F; }
    /// The lower and left edges are inside, the upper and right ones are not.
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max().x && point.y < max().y;
    }
    /// The largest rectangle of that shape that fits inside. `pivot` says where: a half each way is the middle.
    Rect fitted(Vec2 shape, Vec2 pivot = {0.5F, 0.5F}) const {
        const Vec2 extent = shape * std::min(size.x / shape.x, size.y / shape.y);
        return {min + (size - extent) * pivot, extent};
    }
    bool operator==(const Rect&) const = default;
};

/// Maps points of one plane into another: scale, rotation and translation.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 point(Vec2 p) const { return vector(p) + origin; }
    /// The mapping that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A mapping that flattens the plane has no inverse; it gives one that sends every point to zero.
    Affine inverse() const {
        const float scale = determinant() != 0 ? 1 / determinant() : 0;
        Affine result{Vec2(yAxis.y, -xAxis.y) * scale, Vec2(-yAxis.x, xAxis.x) * scale, {}};
        result.origin = -result.vector(origin);
        return result;
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
