/*
 * Stateless float helpers that the colour, gradient, bounds and matrix code builds on. Wrapping
 * starts from Repeat, which PingPong and DeltaAngle reuse, and the angle helpers in turn go
 * through DeltaAngle to take the short way round. Integer conversions all end in ToInt. SmoothDamp
 * keeps its state in the caller's velocity variable, which must be passed back unchanged between
 * calls.
 */
#pragma once
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers. Angles in degrees unless the name says otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float (denormal); a guard against exact zero, not a tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = Min(m, v);
        return m;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = Max(m, v);
        return m;
    }
    // NaN fails both comparisons and is returned as is.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Also works for descending ranges: a = 10, b = 0, value = 7.5 gives 0.25. Equal ends give 0
    // and avoid a division by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // 1 for zero and positive values.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    // The trigonometric wrappers use radians, as the standard functions do; convert with Deg2Rad
    // and Rad2Deg.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static float Round(float f) { return std::nearbyint(f); }
    // The int conversions saturate; NaN gives 0.
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }
    static int RoundToInt(float f) { return ToInt(std::nearbyint(f)); }

    static bool Approximately(float a, float b) {
        // The tolerance is relative, about 0.001 for values near 1000. The Epsilon term keeps it
        // above zero, so that 0 equals 0 under the strict comparison.
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Wraps t into [0, length].
    static float Repeat(float t, float length) {
        // floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp
        // absorbs rounding error, which is why length itself can be returned.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Goes 0 -> length -> 0 as t grows.
    static float PingPong(float t, float length) {
        // One period is there and back. With length 3, t = 4 stays 4 and folds to 3 - 1 = 2.
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20 below.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The result is not wrapped: halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        // Landing exactly on target prevents stepping back and forth across it. A negative
        // maxDelta moves away from target.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // Moves to the equivalent of target nearest current, so the result may lie outside [0,
        // 360].
        return MoveTowards(current, current + delta, maxDelta);
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // Cubic 3t^2 - 2t^3, flat at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring toward target; never overshoots. A non-positive deltaTime
    // leaves current and velocity unchanged. Pass Mathf::Infinity for no speed limit.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        if (!(deltaTime > 0.0f)) return current;
        // Keeps omega finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // Rational approximation of e^-x.
        const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float maxChange = maxSpeed * smoothTime;
        // Limiting the distance to the target is what limits speed; target is then shifted to
        // match the shortened distance.
        const float change = Clamp(current - target, -maxChange, maxChange);
        const float originalTarget = target;
        target = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * exp;
        float output = target + (change + temp) * exp;
        // True when output has reached or passed the real target from either side; it then stops
        // there with no velocity left.
        if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
            output = originalTarget;
            velocity = 0.0f;
        }
        return output;
    }

    // A power of two has one bit set, so 8 & 7 is 0 but 12 & 11 is 8. Testing the sign first also
    // keeps value - 1 from overflowing.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value; 0 for values below 1 or above 2^30.
    static constexpr int NextPowerOfTwo(int value) {
        // Above 2^30 the doubling loop would overflow int.
        if (value < 1 || value > (1 << 30)) return 0;
        int p = 1;
        while (p < value) p <<= 1;
        return p;
    }

private:
    static int ToInt(float f) {
        // NaN would fail both range checks below and reach the cast, which is undefined for it.
        if (std::isnan(f)) return 0;
        // As a float this limit is 2^31, so every value too large for int is caught.
        if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
        if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};

}  // namespace engine
