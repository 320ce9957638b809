/*
 * Integer 3D vector, the counterpart of Vector2Int with a z component and the same axis directions
 * as Vector3. Arithmetic works per component in int, and the caller has to keep results in range;
 * lengths and distances are returned as float. Conversions to Vector3 and Vector2Int are explicit,
 * because the first can round large values and the second loses z. Exact equality and the hash
 * both use all three components, so it can serve as an unordered container key.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // z may be left out, so {4, 5} builds (4, 5, 0).
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // z = 0.
    explicit constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    explicit constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Drops z.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    // Out-of-range indices read the last component.
    constexpr int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Writable form: index 0 is x, 1 is y, and anything else, negative values included, writes z.
    constexpr int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    // Three equal components fit in int up to 26754 (sum 2147329548); at 26755 the sum exceeds the
    // range.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const {
        // Converting before squaring keeps the products out of int, so large components lose some
        // precision instead of overflowing.
        const float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
        return std::sqrt(fx * fx + fy * fy + fz * fz);
    }

    static float Distance(Vector3Int a, Vector3Int b) {
        // The differences are still taken in int and must fit there before magnitude() converts
        // them.
        return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Each min component must be no greater than its max, as std::clamp requires.
    static constexpr Vector3Int Clamp(Vector3Int v, Vector3Int min, Vector3Int max) {
        return {std::clamp(v.x, min.x, max.x), std::clamp(v.y, min.y, max.y), std::clamp(v.z, min.z, max.z)};
    }
    // The three float conversions leave the rounding rule to Mathf, and each rounded component
    // must fit in int.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(Vector3Int a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3Int operator*(Vector3Int a, int d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3Int operator*(int d, Vector3Int a) {
    return {a.x * d, a.y * d, a.z * d};
}
// Integer division, truncating toward zero.
constexpr Vector3Int operator/(Vector3Int a, int d) {
    // (-7, 7, 1) / 2 gives (-3, 3, 0). A zero d is undefined, unlike float division.
    return {a.x / d, a.y / d, a.z / d};
}
constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) {
    // b is a copy, so a += a doubles a correctly.
    return a = a + b;
}
constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) {
    return a = a - b;
}
constexpr Vector3Int& operator*=(Vector3Int& a, int d) {
    return a = a * d;
}
constexpr bool operator==(Vector3Int a, Vector3Int b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(Vector3Int a, Vector3Int b) {
    return !(a == b);
}

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        // Folds in x, then y, then z. The inner call is exactly the Vector2Int hash of (x, y), and
        // z is mixed into it, so permuted components normally hash differently.
        return engine::detail::HashCombine(engine::detail::HashCombine(std::hash<int>{}(v.x), v.y), v.z);
    }
};
