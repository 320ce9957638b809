#pragma once

namespace engine {

// Where content sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
constexpr float AnchorFraction(TextAnchor a, int axis) {
    const int i = static_cast<int>(a);
    const int step = axis == 0 ? i % 3 : i / 3;
    return step * 0.5f;
}

}  // namespace engine
