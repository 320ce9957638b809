#include "toolkit/DoubleUtils.h"

#include <cmath>
#include <limits>

namespace Utilities {

namespace {

// A whole double to an integer type, saturating at its ends; NaN gives 0.
template <class Int>
Int ToInteger(double whole) {
    if (std::isnan(whole)) return 0;
    // The upper end as a double is one past the largest value (a power of two).
    constexpr double upper = -static_cast<double>(std::numeric_limits<Int>::min());
    if (whole >= upper) return std::numeric_limits<Int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(whole);
}

}  // namespace

double DoubleUtils::Round(double value) { return std::nearbyint(value); }

double DoubleUtils::Round(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return std::nearbyint(scaled) / scale;
}

double DoubleUtils::RoundToInt(double value) { return static_cast<double>(ToInteger<int32_t>(Round(value))); }
double DoubleUtils::RoundToInt64(double value) { return static_cast<double>(ToInteger<int64_t>(Round(value))); }
double DoubleUtils::Floor(double value) { return std::floor(value); }
double DoubleUtils::Ceil(double value) { return std::ceil(value); }
int32_t DoubleUtils::FloorToInt(double value) { return ToInteger<int32_t>(std::floor(value)); }
int64_t DoubleUtils::FloorToInt64(double value) { return ToInteger<int64_t>(std::floor(value)); }
int32_t DoubleUtils::CeilToInt(double value) { return ToInteger<int32_t>(std::ceil(value)); }
int64_t DoubleUtils::CeilToInt64(double value) { return ToInteger<int64_t>(std::ceil(value)); }

}  // namespace Utilities
