/*
 * Float colour arithmetic, sRGB transfer and conversion between RGB and HSV. Operators and lerps
 * work on all four channels, alpha included, and leave results unclamped, so values above 1
 * survive until a caller clamps them. The HSV pair splits the hue circle into six sectors:
 * HSVToRGB picks a channel layout per sector, and RGBToHSV finds the sector from the largest
 * channel. Equality is delegated to Vector4.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Linear-space or gamma-space RGBA, components nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Default construction is fully transparent black, whereas the three-component constructor
    // below is opaque.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Out-of-range indices read alpha.
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    // Writes follow the same rule as reads: an index outside 0 to 2 lands on alpha.
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // sRGB transfer; alpha unchanged.
    Color linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }
    Color gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }

    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // Hue, saturation and value in [0, 1]; alpha 1. Without hdr the result is clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

private:
    // The straight segment near zero also takes negative input, so pow is not given a negative
    // base.
    static float ToLinear(float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    // Inverse of ToLinear; the thresholds correspond, since 0.0031308 * 12.92 is about 0.04045.
    static float ToGamma(float c) {
        return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    }
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Alpha is scaled too, so halving a colour's brightness this way also halves its opacity.
constexpr Color operator*(Color x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator*(float d, Color x) {
    return x * d;
}
constexpr Color operator/(Color x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
constexpr Color& operator+=(Color& x, Color y) {
    return x = x + y;
}
constexpr Color& operator-=(Color& x, Color y) {
    return x = x - y;
}
constexpr Color& operator*=(Color& x, Color y) {
    return x = x * y;
}
constexpr Color& operator*=(Color& x, float d) {
    return x = x * d;
}
// Approximate, like the vectors.
constexpr bool operator==(Color x, Color y) {
    return Vector4(x) == Vector4(y);
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

inline Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    // Zero saturation is grey whatever the hue, so this initial value is already the answer.
    Color c{v, v, v, 1.0f};
    if (s != 0.0f) {
        const float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;
        // Repeat can return exactly 1, which makes h6 equal 6. Capping at sector 5 then gives f =
        // 1 and q = p, which is the same red as hue 0.
        const int sector = std::min(static_cast<int>(h6), 5);
        // Position within the sector. Hue 0.25 with s = v = 1 gives h6 = 1.5, sector 1 and f =
        // 0.5, so p = 0, q = 0.5 and the result is (0.5, 1, 0).
        const float f = h6 - static_cast<float>(sector);
        // p is the lowest channel; q falls from v to p across a sector while t rises from p to v.
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0:
                c = {v, t, p, 1.0f};
                break;
            case 1:
                c = {q, v, p, 1.0f};
                break;
            case 2:
                c = {p, v, t, 1.0f};
                break;
            case 3:
                c = {p, q, v, 1.0f};
                break;
            case 4:
                c = {t, p, v, 1.0f};
                break;
            default:
                c = {v, p, q, 1.0f};
                break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

inline void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    // Max and Min return one of the inputs unchanged, so the exact comparisons with max below are
    // reliable. v is not clamped and exceeds 1 for HDR colours.
    const float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
    const float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (max == rgb.r)
        hue = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g)
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    else
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    // Hue is negative when red is largest and blue exceeds green. For (1, 0, 0.5) it is -0.5, and
    // -0.5 / 6 wraps to about 0.917.
    h = Mathf::Repeat(hue / 6.0f, 1.0f);
    // Folds the inclusive upper end of Repeat so that red has the single hue 0.
    if (h >= 1.0f) h = 0.0f;
}

}  // namespace engine
