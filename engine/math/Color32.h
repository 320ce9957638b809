/*
 * Byte-per-channel colour that converts implicitly to Color but only explicitly from it, because
 * that direction loses precision. Both ToByte and Mix clamp before narrowing, so out-of-range
 * input saturates and does not wrap round.
 */
#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

// 8-bit RGBA.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Clamps each channel to [0, 1] and rounds to the nearest step.
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    // Exact.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }
    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

private:
    static std::uint8_t ToByte(float f) {
        // 0.5 becomes 127.5 and rounds to the even 128. A NaN channel passes through the clamp and
        // becomes 0 in RoundToInt.
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f));
    }
    static std::uint8_t Mix(std::uint8_t x, std::uint8_t y, float t) {
        const float v = Mathf::LerpUnclamped(static_cast<float>(x), static_cast<float>(y), t);
        // Unclamped lerps can leave the byte range: 200 to 250 at t = 2 gives 300, stored as 255.
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp(v, 0.0f, 255.0f)));
    }
};

// Exact byte comparison, unlike the approximate one for Color.
constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(Color32 x, Color32 y) {
    return !(x == y);
}

}  // namespace engine
