/*
 * Computes vector, range and float results from its arguments alone, apart from the random draws,
 * which advance the engine's random source or a generator the caller passes in. Larger operations
 * rest on smaller ones: the vector comparisons subtract and hand over to IsNearZero, the clamps
 * end in the scalar Clamp, and SnapTo turns its input with Rotate. Angles are in degrees.
 * Tolerances use a strict less-than, so an error of 0 is never met, even by equal values.
 */
#include "toolkit/VectorUtils.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Utilities {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

Vector3 Vector3Utils::ToVector3(std::span<const float> values) {
    if (values.size() > 3) throw std::out_of_range("Vector3Utils.ToVector3: more than three numbers");
    Vector3 v;
    if (values.size() > 0) v.x = values[0];
    if (values.size() > 1) v.y = values[1];
    if (values.size() > 2) v.z = values[2];
    return v;
}

// Signed length of v along onNormal: the dot product supplies the sign, the projection the size.
// For v (3,4,0) and onNormal (-1,0,0) the dot is -3, so the result is -3.
float Vector3Utils::GetMagnitudeProjected(Vector3 v, Vector3 onNormal) {
    const float dot = Vector3::Dot(v, onNormal);
    const float s = dot < 0 ? -1.0f : 1.0f;
    return s * Vector3::Project(v, onNormal * s).magnitude();
}

// Tests each axis by itself, so the accepted region is a box: (0.9,0.9,0.9) passes with error 1
// although its length is about 1.56. A NaN axis fails.
bool Vector3Utils::IsNearZero(Vector3 v, float error) {
    return std::fabs(v.x) < error && std::fabs(v.y) < error && std::fabs(v.z) < error;
}

bool Vector3Utils::AlmostEqual(Vector3 a, Vector3 b, float error) { return IsNearZero(a - b, error); }

bool Vector3Utils::IsInvalid(Vector3 v) {
    return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
}

Vector3 Vector3Utils::RandomDirection() {
    const float a = engine::Random::Range(-1.0f, 1.0f);
    const float b = engine::Random::Range(-1.0f, 1.0f);
    const float c = engine::Random::Range(-1.0f, 1.0f);
    return Vector3{a, b, c}.normalized();
}

Vector3 Vector3Utils::SnapTo(Vector3 v, float snapAngle) {
    const float a = Vector3::Angle(v, Vector3::up());
    const float length = v.magnitude();
    // Near either pole the result is built directly, because the cross product used as the axis
    // below shrinks to zero as v lines up with up.
    if (a < snapAngle / 2.0f) return Vector3::up() * length;
    if (a > 180.0f - snapAngle / 2.0f) return Vector3::down() * length;
    // With snapAngle 45 and a at 50, n is 1 and v turns by -5 degrees, back towards up.
    const float n = std::nearbyint(a / snapAngle);
    return Rotate(v, Vector3::Cross(Vector3::up(), v), n * snapAngle - a);
}

// Takes the first axis in x, y, z order that reaches 0.001, not the largest: (0.01,5,0) gives
// 0.01. The sign is kept.
float Vector3Utils::ValueOfNonZeroAxis(Vector3 v) {
    if (std::fabs(v.x) >= 0.001f) return v.x;
    if (std::fabs(v.y) >= 0.001f) return v.y;
    if (std::fabs(v.z) >= 0.001f) return v.z;
    return 0.0f;
}

float Vector2Utils::Lerp(Vector2 range, float t) { return range.x + (range.y - range.x) * Mathf::Clamp01(t); }

// The curve receives t unclamped; its output is clamped, so a curve that overshoots 1 stops at
// range.y.
float Vector2Utils::Lerp(Vector2 range, float t, const engine::AnimationCurve& curve) {
    return Lerp(range, curve.Evaluate(t));
}

Vector2 Vector2Utils::Lerped(Vector2 a, Vector2 b, float t) {
    const float k = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
}

// Needs min <= max; with crossed limits a value below min still returns min. NaN fails both tests
// and comes back unchanged.
float Vector2Utils::Clamp(float f, float min, float max) { return f < min ? min : (f > max ? max : f); }

// Taking fabs of the limit keeps the low bound below the high one even for negative v.
float Vector2Utils::ClampAbs(float f, float v) { return Clamp(f, -std::fabs(v), std::fabs(v)); }

Vector2 Vector2Utils::Clamp(Vector2 v, Vector2 low, Vector2 high) {
    return {Clamp(v.x, low.x, high.x), Clamp(v.y, low.y, high.y)};
}

Vector2 Vector2Utils::Abs(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

float Vector2Utils::Random(Vector2 range) { return engine::Random::Range(range.x, range.y); }

// Drawing from the given generator makes the result repeatable for a seeded caller and leaves the
// engine's random source alone.
float Vector2Utils::Random(Vector2 range, std::mt19937& generator) {
    const double next = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    return static_cast<float>(range.x + (range.y - range.x) * next);
}

bool Vector2Utils::IsNearZero(Vector2 v, float error) { return std::fabs(v.x) < error && std::fabs(v.y) < error; }

bool Vector2Utils::IsNear(Vector2 a, Vector2 b, float error) { return IsNearZero(Vector2{a.x - b.x, a.y - b.y}, error); }

// Positive angles turn clockwise with y up: (1,0) by 90 gives (0,-1).
Vector2 Vector2Utils::Rotate(Vector2 v, float angle) {
    const float r = angle * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// Between the ends, the unit vectors from each end to p point in opposite directions and cancel.
// With ends (0,0) and (4,0), p (1,0) sums to zero, while p (5,0) sums to (2,0) and fails. The
// error therefore limits direction, not distance, and allows more sideways offset on longer
// segments.
bool Vector2Utils::IsLinePoint(Vector2 p, Vector2 lp1, Vector2 lp2, float error) {
    const Vector2 a = Vector2{p.x - lp1.x, p.y - lp1.y}.normalized();
    const Vector2 b = Vector2{p.x - lp2.x, p.y - lp2.y}.normalized();
    // An end point gives a zero vector on one side, which never cancels the other.
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return false;
    return IsNearZero(Vector2{a.x + b.x, a.y + b.y}, error);
}

// Length of the open path through the points in order; starting at 1 makes an empty or
// single-point span return 0.
float Vector2Utils::GetDistance(std::span<const Vector2> points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);
    return total;
}

bool Vector2Utils::IsNaN(Vector2 v) { return std::isnan(v.x) || std::isnan(v.y); }

float Vector2Utils::ValueOfNonZeroAxis(Vector2 v) {
    if (std::fabs(v.x) >= 0.001f) return v.x;
    if (std::fabs(v.y) >= 0.001f) return v.y;
    return 0.0f;
}

float Vector2IntUtils::Lerp(engine::Vector2Int v, float t) {
    return static_cast<float>(v.x) + static_cast<float>(v.y - v.x) * Mathf::Clamp01(t);
}

// The + 1 makes v.y reachable, as the integer Range leaves out its upper end; v.y must be below
// the largest int.
int Vector2IntUtils::Random(engine::Vector2Int v) { return engine::Random::Range(v.x, v.y + 1); }

engine::Quaternion QuaternionUtils::Random() {
    const float r1 = engine::Random::value(), r2 = engine::Random::value(), r3 = engine::Random::value();
    return engine::Quaternion::Euler(r1 * 180.0f, r2 * 180.0f, r3 * 180.0f);
}

// Two equal infinities are not near: their difference is NaN, which fails the comparison.
bool FloatUtils::IsNear(float value, float other, float error) { return std::fabs(value - other) < error; }
bool FloatUtils::IsNearZero(float value, float error) { return std::fabs(value) < error; }
bool FloatUtils::IsNaN(float value) { return std::isnan(value); }
bool FloatUtils::IsInfinity(float value) { return std::isinf(value); }
bool FloatUtils::IsPositiveInfinity(float value) { return std::isinf(value) && value > 0; }
bool FloatUtils::IsNegativeInfinity(float value) { return std::isinf(value) && value < 0; }

// Limits the size and puts the sign back: -8 with a limit of 5 gives -5. The limit must not be
// negative.
float FloatExtensions::ClampMagnitude(float value, float maxAbsValue) {
    const float sign = value < 0 ? -1.0f : 1.0f;
    return sign * Vector2Utils::Clamp(std::fabs(value), 0.0f, maxAbsValue);
}

// Small values are also pushed outwards: with limits 2 and 5, -1 becomes -2 and 0 becomes 2.
float FloatExtensions::ClampMagnitude(float value, float minAbsValue, float maxAbsValue) {
    const float sign = value < 0 ? -1.0f : 1.0f;
    return sign * Vector2Utils::Clamp(std::fabs(value), minAbsValue, maxAbsValue);
}

}  // namespace Utilities
