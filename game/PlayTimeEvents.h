#pragma once
#include <string>

#include "engine/core/WorldSystem.h"
#include "engine/routines/Routine.h"

// The play-time analytics: one chain per run, computed from the total time played, so that no
// milestone is sent twice (30 min, 1 h, then every odd hour).
class PlayTimeEvents : public engine::WorldSystem {
public:
    struct Milestone {
        double atSeconds = 0;
        std::string customEvent;
        std::string progressEvent;
        int value = 0;
    };
    // The next milestone strictly after `playedSeconds`.
    static Milestone Next(double playedSeconds);
    static void StartOnce();

private:
    static engine::Routine Chain();
    static double PlayedNow();
};
