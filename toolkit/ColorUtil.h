#pragma once
#include <array>

#include "engine/math/Color.h"

struct ColorUtil {
    // Not clamped.
    static engine::Color SetAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    static std::array<float, 4> ToArray(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
};
