/*
 * Integer 2D vector with component-wise arithmetic, conversions to and from the float Vector2, and
 * a hash that lets it key unordered containers. Arithmetic and squared length stay in int and must
 * fit its range, while magnitude and distance are returned as float. Equality is exact, so equal
 * vectors also hash equally. The HashCombine helper is shared with Vector3Int.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Float holds every integer only up to 2^24, so 16777217 becomes 16777216; the conversion
    // therefore has to be written out.
    explicit constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Out-of-range indices read the last component.
    constexpr int operator[](int i) const { return i == 0 ? x : y; }
    constexpr int& operator[](int i) { return i == 0 ? x : y; }

    // Summed in int: two components of 32767 give 2147352578, which fits, but two of 32768 exceed
    // the range.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Each product is taken in float, so long vectors do not hit the int limit of sqrMagnitude().
    float magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }

    static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // std::clamp needs min <= max on both axes; otherwise the behaviour is undefined.
    static constexpr Vector2Int Clamp(Vector2Int v, Vector2Int min, Vector2Int max) {
        return {std::clamp(v.x, min.x, max.x), std::clamp(v.y, min.y, max.y)};
    }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(Vector2Int a) {
    return {-a.x, -a.y};
}
constexpr Vector2Int operator*(Vector2Int a, int d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2Int operator*(int d, Vector2Int a) {
    return {a.x * d, a.y * d};
}
// Integer division, truncating toward zero.
constexpr Vector2Int operator/(Vector2Int a, int d) {
    // -7 / 2 gives -3, not the floor -4, so cells around zero are uneven for negative coordinates.
    // d must not be zero.
    return {a.x / d, a.y / d};
}
constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) {
    return a = a + b;
}
constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) {
    return a = a - b;
}
constexpr Vector2Int& operator*=(Vector2Int& a, int d) {
    return a = a * d;
}
constexpr bool operator==(Vector2Int a, Vector2Int b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(Vector2Int a, Vector2Int b) {
    return !(a == b);
}

namespace detail {
inline std::size_t HashCombine(std::size_t seed, int value) {
    // The shifted seed makes the result depend on order, so (1, 2) and (2, 1) normally hash
    // differently. Unsigned wraparound is well defined here.
    return seed ^ (std::hash<int>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
}  // namespace detail

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        return engine::detail::HashCombine(std::hash<int>{}(v.x), v.y);
    }
};
