#pragma once
#include <chrono>
#include <optional>

namespace engine {

// The wall clock (UTC). Tests may pin it, or move it on by a span (time passed while the game was
// closed); a new world goes back to the system clock.
class WallClock {
public:
    using Clock = std::chrono::system_clock;
    static Clock::time_point UtcNow();
    static void Pin(std::optional<Clock::time_point> pinned);
    // From now on the clock reads `span` later than it would (added to any earlier span).
    static void Advance(Clock::duration span);
    static void Reset();
};

}  // namespace engine
