/*
 * Converts rotations between quaternions and other forms: Euler angles, angle and axis, basis
 * vectors and direction pairs. LookRotation builds an orthonormal basis for FromBasis, and falls
 * back to FromToRotation when the up vector gives no sideways direction. Inputs are normalised
 * before use, except the basis given to FromBasis, whose result is normalised instead.
 */
#include "engine/math/Quaternion.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

float WrapDegrees(float radians) {
    // fmod keeps the sign of its first argument, so -450 degrees becomes -90 here and 270 after
    // the next step.
    float deg = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
    if (deg < 0.0f) deg += 360.0f;
    // Tiny negatives round up to exactly 360 above.
    return deg >= 360.0f ? 0.0f : deg;
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    const float m02 = 2.0f * (q.x * q.z + q.y * q.w);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // For this rotation order m12 is -sin x, while m02 and m22 are sin y and cos y, each times cos
    // x; m10 and m11 are the same for z. The shared cos x cancels inside atan2.
    const float m12 = 2.0f * (q.y * q.z - q.x * q.w);
    const float m10 = 2.0f * (q.x * q.y + q.z * q.w);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // atan2 keeps x accurate near +/-90 where asin loses precision.
    const float cosX = std::hypot(m02, m22);
    // cosX is a length and so never negative, which keeps x between -90 and 90 before wrapping;
    // -30 is returned as 330.
    const float ex = std::atan2(-m12, cosX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (cosX > 1e-4f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y +/- z is defined; put it all in y.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // With z taken as 0, m00 is cos y and m20 is -sin y, so their atan2 gives the combined
        // turn.
        const float m20 = 2.0f * (q.x * q.z - q.y * q.w);
        ey = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    // q and -q are the same rotation; choosing w >= 0 keeps the angle within 0 to 180. A 270
    // degree turn about up comes back as 90 about down.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    angleDeg = 2.0f * std::acos(Mathf::Min(q.w, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // s is the sine of the half angle. Near zero there is no meaningful axis, so a fixed unit one
    // is returned.
    axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right();
}

// Each branch first solves for a component that is large enough to divide by, with s equal to four
// times it, then gets the rest from sums or differences of mirrored entries. A half turn about x
// has trace -1 and takes the m00 branch: s is 4 and the result is (1, 0, 0, 0).
Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Matrix columns are r, u, f; m[row][col].
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        Log::Warning("Quaternion::LookRotation: zero view direction, using identity");
        return identity();
    }
    // The operand order sets handedness: up y crossed with forward z gives right x. A zero upwards
    // also gives a zero product and takes the fallback below.
    const Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up parallel to forward: turn the shortest way.
        return FromToRotation(Vector3::forward(), f);
    }
    const Vector3 right = r.normalized();
    // Up is rebuilt from f and right, so the basis stays orthogonal even when upwards leans toward
    // forward.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float dot = Vector3::Dot(a, b);
    if (dot >= 1.0f - 1e-6f) return identity();
    // For opposite directions both the cross product and 1 + dot vanish, so the general formula
    // has nothing to normalise. Any perpendicular axis serves for the half turn; up replaces right
    // when a lies along right.
    if (dot <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which normalise to the sine
    // and cosine of half the angle. Perpendicular inputs give lengths 1 and 1, hence 0.7071 each:
    // a 90 degree turn.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

}  // namespace engine
