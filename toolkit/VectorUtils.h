/*
 * Groups stateless static helpers for vectors, ranges, rotations and floats; one-line conversions
 * and component edits are defined here, the longer calculations elsewhere. Arguments mostly come
 * in by value and a new value goes back, but a few 2-vector helpers write through a reference
 * instead. Conversions between two and three dimensions come in two kinds: some treat the 2-vector
 * as x and z with y as height, others keep it as x and y. Range helpers read x as the lower and y
 * as the upper end and do not reorder them.
 */
#pragma once
#include <array>
#include <initializer_list>
#include <list>
#include <random>
#include <span>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Utilities {

// Everyday operations on 3-vectors.
struct Vector3Utils {
    // This and the five below return a changed copy; the caller's vector stays as it was, so the
    // result has to be used.
    static engine::Vector3 SetX(engine::Vector3 v, float value) { return {value, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float value) { return {v.x, value, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float value) { return {v.x, v.y, value}; }
    static engine::Vector3 MoveX(engine::Vector3 v, float value) { return {v.x + value, v.y, v.z}; }
    static engine::Vector3 MoveY(engine::Vector3 v, float value) { return {v.x, v.y + value, v.z}; }
    static engine::Vector3 MoveZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z + value}; }
    static engine::Vector3 Scaled(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Scale(a, b); }
    // No test for zero components.
    static engine::Vector3 ScaleInverse(engine::Vector3 a, engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static std::array<float, 3> ToArray(engine::Vector3 v) { return {v.x, v.y, v.z}; }
    static std::vector<float> ToList(engine::Vector3 v) { return {v.x, v.y, v.z}; }
    static std::array<float, 3> ToEnumerable(engine::Vector3 v) { return ToArray(v); }
    // Repeats one number on all three axes, unlike a one-element list, which fills x only.
    static engine::Vector3 ToVector3(float value) { return {value, value, value}; }
    // Missing numbers stay 0; a fourth number is rejected with std::out_of_range.
    static engine::Vector3 ToVector3(std::span<const float> values);
    // Lets callers write the numbers in braces: ToVector3({5.0f}) picks this overload and gives
    // (5,0,0), while ToVector3(5.0f) gives (5,5,5). The span only views the list's storage, which
    // outlives the call, and the result is a copy.
    static engine::Vector3 ToVector3(std::initializer_list<float> values) {
        return ToVector3(std::span<const float>(values.begin(), values.size()));
    }
    // Drops the height y and moves z into the second slot: (1,2,3) becomes (1,3).
    // Vector2Utils::XYXZ goes the other way when given the height.
    static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.z}; }
    // Swaps y and z; applying it twice restores the input.
    static engine::Vector3 XZY(engine::Vector3 v) { return {v.x, v.z, v.y}; }
    // Divides by a length the caller has already worked out, which must be that of v for a unit
    // result: (3,0,4) with 5 gives (0.6,0,0.8). A tiny, negative or NaN magnitude gives the zero
    // vector, which avoids dividing by almost nothing.
    static engine::Vector3 Normalize(engine::Vector3 v, float magnitude) {
        return magnitude > 0.00001f ? v / magnitude : engine::Vector3::zero();
    }
    // Takes v as Euler angles in degrees and returns the rotation they describe.
    static engine::Quaternion ToEuler(engine::Vector3 v) { return engine::Quaternion::Euler(v); }
    // Angle in degrees about an axis through the origin. SnapTo relies on this with the cross
    // product of up and v as axis, where a positive angle moves v further from up.
    static engine::Vector3 Rotate(engine::Vector3 v, engine::Vector3 axis, float angle) {
        return engine::Quaternion::AngleAxis(angle, axis) * v;
    }
    // This and the two below turn about the fixed coordinate axes, not about axes of a rotated
    // object.
    static engine::Vector3 RotateX(engine::Vector3 v, float angle) { return Rotate(v, engine::Vector3::right(), angle); }
    static engine::Vector3 RotateY(engine::Vector3 v, float angle) { return Rotate(v, engine::Vector3::up(), angle); }
    static engine::Vector3 RotateZ(engine::Vector3 v, float angle) { return Rotate(v, engine::Vector3::forward(), angle); }
    static float GetMagnitudeProjected(engine::Vector3 v, engine::Vector3 onNormal);
    static bool IsNearZero(engine::Vector3 v, float error);
    static bool AlmostEqual(engine::Vector3 a, engine::Vector3 b, float error);
    static bool IsInvalid(engine::Vector3 v);
    // Each axis drawn from -1..1, then normalised: not uniform, and zero when all draws are 0.
    static engine::Vector3 RandomDirection();
    // The direction snapped to the nearest multiple of snapAngle from up, length kept (snapAngle > 0).
    static engine::Vector3 SnapTo(engine::Vector3 v, float snapAngle);
    static float ValueOfNonZeroAxis(engine::Vector3 v);
};

// 2-vectors; a 2-vector may also stand for a range (min = x, max = y).
struct Vector2Utils {
    static engine::Vector2 SetX(engine::Vector2 v, float value) { return {value, v.y}; }
    static engine::Vector2 SetY(engine::Vector2 v, float value) { return {v.x, value}; }
    // Keeps x and y in place and adds z as depth; compare XYXZ, which moves the second component
    // to z.
    static engine::Vector3 SetZ(engine::Vector2 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 XYXZ(engine::Vector2 v, float y) { return {v.x, y, v.y}; }
    // Changes the caller's vector in place, as MoveY does; MovedX and MovedY return a copy
    // instead. The Vector3Utils functions of the same name also return a copy.
    static void MoveX(engine::Vector2& v, float value) { v.x += value; }
    static void MoveY(engine::Vector2& v, float value) { v.y += value; }
    static engine::Vector2 MovedX(engine::Vector2 v, float value) { return {v.x + value, v.y}; }
    static engine::Vector2 MovedY(engine::Vector2 v, float value) { return {v.x, v.y + value}; }
    static float Lerp(engine::Vector2 range, float t);
    static float Lerp(engine::Vector2 range, float t, const engine::AnimationCurve& curve);
    // Overwrites a with the blend, so repeated calls cover a share of what is left: from 0 towards
    // 8 with t 0.5, x goes 4, 6, 7. Steps depend on the number of calls, not on elapsed time.
    static void Lerp(engine::Vector2& a, engine::Vector2 b, float t) { a = Lerped(a, b, t); }
    static engine::Vector2 Lerped(engine::Vector2 a, engine::Vector2 b, float t);
    // Needs range.x <= range.y, as the scalar overload does not swap the limits.
    static float Clamp(float f, engine::Vector2 range) { return Clamp(f, range.x, range.y); }
    static float Clamp(float f, float min, float max);
    static float ClampAbs(float f, float v);
    static engine::Vector2 Clamp(engine::Vector2 v, engine::Vector2 low, engine::Vector2 high);
    static float Clamp01(float f) { return Clamp(f, 0.0f, 1.0f); }
    static engine::Vector2 Abs(engine::Vector2 v);
    // Divides axis by axis, so b needs non-zero components for a finite result.
    static engine::Vector2 ScaleInverse(engine::Vector2 a, engine::Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    static float Random(engine::Vector2 range);
    static float Random(engine::Vector2 range, std::mt19937& generator);
    static bool IsNearZero(engine::Vector2 v, float error);
    static bool IsNear(engine::Vector2 a, engine::Vector2 b, float error);
    static engine::Vector2 Rotate(engine::Vector2 v, float angle);
    static bool IsLinePoint(engine::Vector2 p, engine::Vector2 lp1, engine::Vector2 lp2, float error);
    static float GetDistance(std::span<const engine::Vector2> points);
    static bool IsNaN(engine::Vector2 v);
    static float ValueOfNonZeroAxis(engine::Vector2 v);
};

// The integer pair is a range from x to y. Lerp returns a float and does not round, so (0,5) at
// 0.5 gives 2.5.
struct Vector2IntUtils {
    static float Lerp(engine::Vector2Int v, float t);
    // Uniform over v.x..v.y, both ends included.
    static int Random(engine::Vector2Int v);
};

struct Float2Utils {
    // Lays the pair on the ground plane at height 0, the same result as Vector2Utils::XYXZ with y
    // = 0.
    static engine::Vector3 X0Y(engine::Vector2 f) { return {f.x, 0.0f, f.y}; }
};

struct Bool4Utils {
    static bool IsAllTrue(const std::array<bool, 4>& b) { return b[0] && b[1] && b[2] && b[3]; }
    static bool IsAnyTrue(const std::array<bool, 4>& b) { return b[0] || b[1] || b[2] || b[3]; }
};

struct QuaternionUtils {
    // Euler angles each drawn from 0..180 degrees.
    static engine::Quaternion Random();
    static engine::Quaternion Inverse(engine::Quaternion rot) { return engine::Quaternion::Inverse(rot); }
};

// Comparisons and classification of single floats. A NaN never counts as near anything, so test
// for it with IsNaN.
struct FloatUtils {
    static bool IsNear(float value, float other, float error);
    static bool IsNearZero(float value, float error);
    static bool IsNaN(float value);
    static bool IsInfinity(float value);
    static bool IsPositiveInfinity(float value);
    static bool IsNegativeInfinity(float value);
};

// Squaring and sign-preserving limits; the limits apply to the absolute value and should be
// non-negative, with the minimum no larger than the maximum.
struct FloatExtensions {
    static float Sqr(float value) { return value * value; }
    static float ClampMagnitude(float value, float maxAbsValue);
    // 0 counts as positive.
    static float ClampMagnitude(float value, float minAbsValue, float maxAbsValue);
};

}  // namespace Utilities
