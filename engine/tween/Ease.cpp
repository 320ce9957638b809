/*
 * Turns linear progress into eased progress by using the Ease value as an index into a table of
 * plain functions. Power and bounce curves share the helpers above the table, while the others are
 * written out in place. Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// The in-out curve halves its result, so it needs a larger constant to overshoot by about 0.1, as
// OutBack does with kBack.
constexpr float kBackInOut = kBack * 1.525f;
// The curves multiply t by 10, which gives a wave 0.3 long in t; the in-out curve multiplies by
// 20, giving 4.5 / 20 = 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four arcs of one parabola. Since n is d squared, each arc reaches exactly 1 where it meets the
// next. At t = 0.5 the second arc applies: t becomes about -0.045 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In and out halves of a power curve.
float InPow(float t, int p) {
    float r = t;
    for (int i = 1; i < p; ++i) r *= t;
    return r;
}
float OutPow(float t, int p) { return 1.0f - InPow(1.0f - t, p); }
float InOutPow(float t, int p) {
    return t < 0.5f ? InPow(2.0f * t, p) / 2.0f : 1.0f - InPow(2.0f - 2.0f * t, p) / 2.0f;
}

using EaseFn = float (*)(float);

// Entries must follow the order of Ease. A surplus entry does not compile, but a missing one
// leaves a null pointer at the end.
constexpr std::array<EaseFn, static_cast<int>(Ease::Count)> kTable = {
    [](float t) { return t; },
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return std::sin(t * kPi / 2.0f); },
    [](float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; },
    [](float t) { return InPow(t, 2); },
    [](float t) { return OutPow(t, 2); },
    [](float t) { return InOutPow(t, 2); },
    [](float t) { return InPow(t, 3); },
    [](float t) { return OutPow(t, 3); },
    [](float t) { return InOutPow(t, 3); },
    [](float t) { return InPow(t, 4); },
    [](float t) { return OutPow(t, 4); },
    [](float t) { return InOutPow(t, 4); },
    [](float t) { return InPow(t, 5); },
    [](float t) { return OutPow(t, 5); },
    [](float t) { return InOutPow(t, 5); },
    [](float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); },
    [](float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); },
    [](float t) {
        // The formula alone gives about 0.0005 at 0 and 0.9995 at 1, so both ends are pinned.
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); },
    [](float t) {
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    },
    [](float t) {
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    },
    [](float t) {
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    },
    [](float t) {
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        // At t = 0.5 this is -1, so both branches give 0.5 and meet.
        const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
    },
    [](float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; },
    [](float t) {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    },
    [](float t) {
        if (t < 0.5f) return (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f;
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
    },
    [](float t) { return 1.0f - OutBounce(1.0f - t); },
    [](float t) { return OutBounce(t); },
    [](float t) {
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    },
};

}  // namespace

float EaseValue(Ease ease, float t) {
    const int i = static_cast<int>(ease);
    // Count and values outside the enum fall back to linear. t itself is not clamped: InCirc above
    // 1 yields NaN.
    if (i < 0 || i >= static_cast<int>(Ease::Count)) return t;
    return kTable[static_cast<std::size_t>(i)](t);
}

}  // namespace engine
