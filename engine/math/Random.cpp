/*
 * Draws numbers, points, rotations and colours from one shared Mersenne Twister. Each draw
 * advances that generator, so a sequence repeats only if the same calls run in the same order from
 * the same seed or restored state. The shape and colour methods build on value() and the float
 * Range.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <cstdint>

namespace engine {

// The generator is created and seeded on the first call, whichever method makes it.
std::mt19937& Random::Engine() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The cast wraps negative seeds modulo 2^32, so -1 seeds with 4294967295 and distinct ints stay
// distinct.
void Random::InitState(int seed) {
    Engine().seed(static_cast<std::uint32_t>(seed));
}

Random::State Random::state() {
    // Copies the whole generator, so later draws leave the snapshot unchanged.
    return State{Engine()};
}

void Random::SetState(const State& state) {
    Engine() = state.engine;
}

float Random::value() {
    // 24 random bits map exactly onto floats, and dividing by 2^24 - 1 includes 1.
    constexpr float kMax = static_cast<float>((1u << 24) - 1u);
    // The shift keeps the top 24 of 32 bits; the largest result, 2^24 - 1, divides to exactly 1.
    return static_cast<float>(Engine()() >> 8) / kMax;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // Returns without advancing the stream. An equal pair would otherwise give hi below lo, which
    // the distribution does not allow.
    if (min == max) return min;
    const bool inverted = max < min;
    // Half-open [lo, hi) for normal order, (max, min] = [max + 1, min] when inverted.
    const std::int64_t lo = inverted ? static_cast<std::int64_t>(max) + 1 : min;
    const std::int64_t hi = inverted ? static_cast<std::int64_t>(min) : static_cast<std::int64_t>(max) - 1;
    // Both bounds are inclusive here: Range(0, 3) draws from 0 to 2 and Range(3, 0) from 1 to 3.
    // The standard leaves the algorithm open, so one seed can give different ints with another
    // standard library.
    std::uniform_int_distribution<std::int64_t> dist(lo, hi);
    return static_cast<int>(dist(Engine()));
}

// Rejection sampling keeps the density even. About 52% of cube points pass, so the number of draws
// varies from call to call.
Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Braces fix left-to-right evaluation, so x, y and z take their draws in that order.
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sqr = p.sqrMagnitude();
        // Points very near the centre are redrawn, since dividing by a tiny length would magnify
        // rounding error.
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Quaternion Random::rotation() {
    // Uniform over unit quaternions (three uniforms mapped onto the 3-sphere).
    const float u1 = value();
    const float a = value() * 2.0f * Mathf::PI;
    const float b = value() * 2.0f * Mathf::PI;
    // The squares of s1 and s2 add up to 1, so the four components already form a unit quaternion
    // up to rounding.
    const float s1 = std::sqrt(1.0f - u1), s2 = std::sqrt(u1);
    return Quaternion::Normalize({s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the draw order: hue, saturation, value, alpha. Four draws are used
    // even when a range is a single point.
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
