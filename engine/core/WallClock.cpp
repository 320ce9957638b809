/*
 * Serves UTC time from one process-wide setting: an optional pinned instant, or else the system
 * clock, plus an offset.
 */
#include "engine/core/WallClock.h"

namespace engine {
namespace {
// Reset by EngineState::Reset (engine/core/EngineState.cpp) and by every new world.
struct Setting {
    std::optional<WallClock::Clock::time_point> pinned;
    WallClock::Clock::duration ahead{};
};
Setting& State() {
    static Setting setting;
    return setting;
}
}  // namespace

// Pinned at 12:00 and advanced by 2 hours, this reads 14:00.
WallClock::Clock::time_point WallClock::UtcNow() { return State().pinned.value_or(Clock::now()) + State().ahead; }
void WallClock::Pin(std::optional<Clock::time_point> pinned) { State().pinned = pinned; }
void WallClock::Advance(Clock::duration span) { State().ahead += span; }
void WallClock::Reset() { State() = {}; }

}  // namespace engine
