#pragma once
#include <ctime>

namespace engine {

// The real-world time the game reads (quit times, time away). It is the system clock, moved on by
// `Advance` so a test can play an absence between quitting and starting again; the offset lasts
// across worlds until `Reset`.
class WallClock {
public:
    static std::time_t Now();
    static void Advance(double seconds);
    static void Reset();
};

}  // namespace engine
