/*
 * Provides 2D vector arithmetic along with helpers for lengths, angles and movement over time.
 * Vectors are passed by value and most helpers return a new one; Normalize, the compound operators
 * and the velocity argument of SmoothDamp change data in place. Length tests compare squares where
 * they can, so a square root is taken only when a result needs it.
 */
#pragma once
#include "engine/math/Mathf.h"

namespace engine {

// A declaration is enough for the converting constructor's reference parameter. Code that uses
// that conversion must include Vector3.h, where its body is.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Vectors of this length or shorter normalise to zero.
    static constexpr float kEpsilon = 0.00001f;
    // Compared in Angle with the product of both lengths, not with a single length.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z (defined in Vector3.h).
    explicit constexpr Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Out-of-range indices read the last component.
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    // Writes follow the same rule as reads, so any index other than 0 changes y.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to normalise.
    Vector2 normalized() const {
        const float mag = magnitude();
        // Callers can detect a failed normalisation by testing for a zero result; no division by
        // zero takes place.
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 d{target.x - current.x, target.y - current.y};
        const float sqr = d.sqrMagnitude();
        // Squaring would hide the sign of the step, hence the separate check. A negative step
        // never snaps to the target and moves away from it instead.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From (0, 0) toward (3, 4) with a step of 2, the distance is 5 and k is 0.4, giving (1.2,
        // 1.6).
        const float k = maxDistanceDelta / std::sqrt(sqr);
        return {current.x + d.x * k, current.y + d.y * k};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero vector has no direction, so the angle is reported as 0 and the division is
        // skipped.
        if (denom < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN;
        // the clamp prevents that.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90, and
        // the reverse gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // inNormal must have unit length, or the result is skewed. Direction (1, -1) on normal (0, 1)
    // has dot -1 and k 2, giving (1, 1).
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        const float k = -2.0f * Dot(inNormal, inDirection);
        return {inNormal.x * k + inDirection.x, inNormal.y * k + inDirection.y};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqr = v.sqrMagnitude();
        // This also returns a zero vector early, before its length becomes a divisor below.
        if (sqr <= maxLength * maxLength) return v;
        const float k = maxLength / std::sqrt(sqr);
        return {v.x * k, v.y * k};
    }
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
constexpr Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // The limit is the square of 1e-5. Such equality is not transitive: x values 0, 0.000008 and
    // 0.000016 match their neighbours, but the first and last differ. That makes it unsuitable for
    // hashing or sorted lookup.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

// Moves toward target like a critically damped spring, fast at first and then easing in. velocity
// is both input and output: keep it between calls and pass the same variable each time, or the
// motion loses its continuity.
inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    // Written as a negated test so that a NaN step is caught too; velocity is left as it was.
    if (!(deltaTime > 0.0f)) return current;
    // The floor keeps the division below finite.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp; at x = 1 it gives about 0.3683 against 0.3679.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    // Capping the remaining offset limits the speed. The target is then moved to match the capped
    // offset, which is why the real one is saved first.
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // A positive dot product means the output has passed the real target. Going from 0 to 10 and
    // landing on 10.5 gives 10 * 0.5 > 0, so the result snaps to 10 and velocity is cleared,
    // leaving no momentum to carry the next call beyond it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

}  // namespace engine
