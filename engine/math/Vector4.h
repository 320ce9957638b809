/*
 * Float 4D vector with the same conventions as Vector3: approximate equality, zero for vectors too
 * short to normalise, and clamped and unclamped interpolation. All four components are treated
 * alike, so w counts in lengths, dot products and distances and gets no homogeneous meaning here.
 * Functions inside the struct work by component because the operators are declared after it;
 * MoveTowards uses them and is therefore defined at the end.
 */
#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    // w defaults to 0; a point meant for a homogeneous transform needs an explicit 1, or
    // translation has no effect on it.
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr Vector4(Vector2 v, float z_ = 0.0f, float w_ = 0.0f) : x(v.x), y(v.y), z(z_), w(w_) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Drops w without dividing by it, so a projected point needs its perspective divide done
    // separately.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    // Out-of-range indices read the last component.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // w contributes too: (1, 2, 2, 4) gives 25, hence a magnitude of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        const float mag = magnitude();
        // Scales w along with the rest, so (1, 2, 2, 4) becomes (0.2, 0.4, 0.4, 0.8). Lengths up
        // to kEpsilon give zero instead of a huge or NaN result.
        return mag > kEpsilon ? Vector4(x / mag, y / mag, z / mag, w / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        // Limiting t keeps the result between a and b; t = 1.5 yields b.
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Project(Vector4 a, Vector4 b) {
        const float sqr = Dot(b, b);
        // Guards the division below when b has practically no length.
        if (sqr < 1e-15f) return zero();
        // Dividing by the squared length lets b have any length: (1, 2, 3, 4) onto (0, 0, 0, 2)
        // has k = 8 / 4 = 2 and gives (0, 0, 0, 4).
        const float k = Dot(a, b) / sqr;
        return {b.x * k, b.y * k, b.z * k, b.w * k};
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, Vector4 a) {
    return a * d;
}
constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
constexpr Vector4& operator+=(Vector4& a, Vector4 b) {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, Vector4 b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& a, float d) {
    return a = a * d;
}
constexpr Vector4& operator/=(Vector4& a, float d) {
    return a = a / d;
}
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // NaN in any component makes this false, so such a vector differs even from itself.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

inline Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 d = target - current;
    const float sqr = d.sqrMagnitude();
    // Returns the exact target when it is within reach and avoids 0 / 0 when already there. A
    // negative delta skips the reach test and steps away from the target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d * (maxDistanceDelta / std::sqrt(sqr));
}

}  // namespace engine
