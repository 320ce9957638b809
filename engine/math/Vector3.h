/*
 * Float 3D vector used for positions, directions and scales, with interpolation, projection,
 * damping and rotation helpers. Function bodies inside the struct spell out their arithmetic by
 * component, because the free operators are declared only after it; the longer functions are
 * defined below those operators and use them. Slerp and RotateTowards split a vector into length
 * and unit direction, turn the direction through RotateDirection, then scale it back. Inputs too
 * short to have a direction take a fallback instead of dividing by almost zero. Equality is
 * approximate, unlike that of the integer vectors.
 */
#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Left-handed, y up: x right, z forward. Cross(right, up) == forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Shortest length that still counts as having a direction.
    static constexpr float kEpsilon = 0.00001f;
    // Compared with squared lengths in Project and RotateDirection, but with the product of two
    // lengths in Angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // z = 0.
    explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Out-of-range indices read the last component.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Writable form, used to set a component chosen at run time; an index of 2 or more writes z.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to normalise.
    Vector3 normalized() const {
        // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A NaN length fails the comparison and
        // also gives zero.
        const float mag = magnitude();
        return mag > kEpsilon ? Vector3(x / mag, y / mag, z / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments negates the result, and parallel vectors give zero, which
    // RotateDirection has to handle.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, signed by the rotation sense around axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Critically damped spring; non-positive deltaTime changes nothing.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Spherical interpolation of direction; magnitude interpolates linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // Turns current toward target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);

private:
    // Unit vector perpendicular to a unit vector v.
    static Vector3 AnyPerpendicular(Vector3 v);
    // Unit direction rotated from unit `from` by `angle` radians toward unit `to` (in their plane).
    static Vector3 RotateDirection(Vector3 from, Vector3 to, float angle);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, Vector3 a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(Vector3 a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
constexpr Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
constexpr Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector3 a, Vector3 b) {
    // Tolerance makes this non-transitive: 0 equals 0.000008 and that equals 0.000016 along one
    // axis, yet 0 does not equal 0.000016. It is therefore unsuitable as the equality of a hash
    // key.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

// Defined here because the body needs the complete Vector3; it drops z.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float sqr = d.sqrMagnitude();
    // The zero test prevents a division by zero below. A negative delta moves away from the
    // target, and the sign test stops its square from looking like enough reach: from 0 to 2 with
    // delta -3 the result is -3, not 2.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d * (maxDistanceDelta / std::sqrt(sqr));
}

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    // Square root of the multiplied squares, which is the product of both lengths with a single
    // root.
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // From right to up around forward the cross product is forward, so the angle is +90; around
    // back it is -90. Parallel or opposite vectors have a zero cross product, leaving the sign to
    // Mathf::Sign(0).
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

inline Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < kEpsilonNormalSqrt) return zero();
    // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) onto (2, 0,
    // 0) has factor 6 / 4 = 1.5 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

inline Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // A normal too short to project on gives a zero projection, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

constexpr Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // inNormal must be unit length. (1, -1, 0) against up has dot -1, so 2 * up is added and the
    // result is (1, 1, 0).
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

inline Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    // Comparing squares skips the root for short vectors. A zero vector returns here when
    // maxLength is 0, before the division, and an infinite maxLength leaves any finite v alone.
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    // Written as a negation so that a NaN deltaTime also returns early, leaving velocity
    // untouched.
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Speed is limited by shortening the distance to cover. With maxSpeed 5 and smoothTime 0.5, a
    // target 10 away is treated as 2.5 away for this step.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    // Has to be computed before velocity is overwritten, since it needs the incoming value.
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot means the step passed the real target: from 0 to 10, an output of 10.5 gives
    // 10 * 0.5 > 0. Snapping and clearing the velocity prevents oscillation.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

inline Vector3 Vector3::AnyPerpendicular(Vector3 v) {
    // The helper axis must not be nearly parallel to v. Once |v.x| reaches 0.9, a unit v has |v.y|
    // of at most about 0.44, so up is far enough away.
    const Vector3 other = Mathf::Abs(v.x) < 0.9f ? right() : up();
    return Cross(v, other).normalized();
}

inline Vector3 Vector3::RotateDirection(Vector3 from, Vector3 to, float angle) {
    Vector3 axis = Cross(from, to);
    // Opposite directions have no cross product to define a plane, so any perpendicular axis
    // serves. For a half turn starting at right, that axis is forward.
    axis = axis.sqrMagnitude() > kEpsilonNormalSqrt ? axis.normalized() : AnyPerpendicular(from);
    // Rodrigues' formula; the axis is perpendicular to from.
    return (from * std::cos(angle) + Cross(axis, from) * std::sin(angle)).normalized();
}

inline Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    // Without a direction on both sides there is no angle to interpolate, so a straight line is
    // used.
    if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / magA;
    const Vector3 dirB = b / magB;
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    const float mag = Mathf::LerpUnclamped(magA, magB, t);
    // Nearly equal directions give too small a cross product for a reliable axis; a normalised
    // straight blend is used instead.
    if (angle < 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * mag;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the turn is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    return RotateDirection(dirA, dirB, angle * t) * mag;
}

inline Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                      float maxMagnitudeDelta) {
    const float magA = current.magnitude();
    const float magB = target.magnitude();
    // With a near-zero vector on either side only maxMagnitudeDelta limits the step; the turn
    // limit does not apply.
    if (magA < kEpsilon || magB < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirA = current / magA;
    const Vector3 dirB = target / magB;
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    const float mag = Mathf::MoveTowards(magA, magB, maxMagnitudeDelta);
    // Lands exactly on the target direction instead of turning past it. A negative maxRadiansDelta
    // does not get here and rotates away from the target.
    if (angle <= maxRadiansDelta) return dirB * mag;
    return RotateDirection(dirA, dirB, maxRadiansDelta) * mag;
}

}  // namespace engine
