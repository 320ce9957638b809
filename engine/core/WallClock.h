#pragma once
#include <chrono>
#include <optional>

namespace engine {

// The wall clock (UTC). Tests may pin it; a new world goes back to the system clock.
class WallClock {
public:
    using Clock = std::chrono::system_clock;
    static Clock::time_point UtcNow();
    static void Pin(std::optional<Clock::time_point> pinned);
    static void Reset() { Pin(std::nullopt); }
};

}  // namespace engine
