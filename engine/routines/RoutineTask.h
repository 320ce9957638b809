#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/routines/Routine.h"

namespace engine {

class RoutineScheduler;

namespace detail {

// The scheduler's record of one started routine (nested ones have their own).
// Owned by whichever wait list holds it; handles keep the record (not the frame) alive.
struct RoutineTask {
    Routine::Handle frame;
    RoutineScheduler* scheduler = nullptr;
    Ptr<Behaviour> host;
    int hostId = 0;  // 0: the shared runner
    size_t hostSlot = 0;
    int issuedFrame = 0;
    bool executing = false;
    bool stopRequested = false;
    bool done = false;
    std::shared_ptr<RoutineTask> child;                 // nested routine the frame is waiting on
    std::vector<std::shared_ptr<RoutineTask>> waiters;  // routines waiting for this one to end
};

}  // namespace detail
}  // namespace engine
