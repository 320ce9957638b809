#pragma once
#include <cstdint>

namespace Utilities {

// Rounding of doubles; halves go to the even neighbour. Integer conversions saturate and NaN gives 0.
struct DoubleUtils {
    static float ToFloat(double value) { return static_cast<float>(value); }
    static double Round(double value);
    // At `digits` decimal digits.
    static double Round(double value, int digits);
    // Rounded, converted to a 32-bit or 64-bit integer, returned as a double.
    static double RoundToInt(double value);
    static double RoundToInt64(double value);
    static double Floor(double value);
    static double Ceil(double value);
    static int32_t FloorToInt(double value);
    static int64_t FloorToInt64(double value);
    static int32_t CeilToInt(double value);
    static int64_t CeilToInt64(double value);
};

}  // namespace Utilities
