#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
double gOffset = 0;
}

std::time_t WallClock::Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return now + static_cast<std::time_t>(gOffset);
}

void WallClock::Advance(double seconds) {
    if (std::isfinite(seconds)) gOffset += seconds;
}

void WallClock::Reset() { gOffset = 0; }

}  // namespace engine
