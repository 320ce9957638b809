#include "engine/core/WallClock.h"

namespace engine {
namespace {
std::optional<WallClock::Clock::time_point>& Pinned() {
    static std::optional<WallClock::Clock::time_point> pinned;
    return pinned;
}
}  // namespace

WallClock::Clock::time_point WallClock::UtcNow() { return Pinned().value_or(Clock::now()); }
void WallClock::Pin(std::optional<Clock::time_point> pinned) { Pinned() = pinned; }

}  // namespace engine
