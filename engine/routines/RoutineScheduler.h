#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;

// Runs the world's routines. Waiting routines sit in one list per kind of wait, so a pass touches
// only the routines it may resume.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Resumes routines whose frame, time or condition wait is over (after Update).
    void ResumeDue();
    // Resumes routines waiting for the next fixed step (after each FixedUpdate).
    void ResumeFixed();
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    // The host's object was deactivated or the host destroyed: its routines die.
    void StopAllFor(const Behaviour* host);

    // A behaviour's routines: the first step runs inside Start.
    Coroutine Start(Behaviour& host, Routine routine);
    // Stops one of the host's routines; empty, finished or foreign handles are ignored.
    void Stop(const Behaviour& host, const Coroutine& handle);

    // The shared runner: routines with no owner, which live across scene loads.
    Coroutine StartShared(Routine routine);
    void StopShared(const Coroutine& handle);

private:
    friend void detail::BeginNested(detail::RoutineTask& parent, Routine child);

    using TaskPtr = std::shared_ptr<detail::RoutineTask>;
    struct Timed {
        double due;
        uint64_t seq;
        TaskPtr task;
    };

    TaskPtr Adopt(Routine routine, const Ptr<Behaviour>& host, int hostId);
    void Nest(detail::RoutineTask& parent, Routine child);
    void Step(TaskPtr task);
    void Place(TaskPtr task);
    void PushTimed(std::vector<Timed>& heap, double due, TaskPtr task);
    // Stops a routine now, or at its next suspension when it is running.
    void Kill(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    // True when the entry is dead and should leave its list.
    bool Drop(detail::RoutineTask& task);
    void ReportError(const detail::RoutineTask& task, const std::exception_ptr& error);
    void ResumeList(std::vector<TaskPtr>& list, bool holdSameFrame);
    void ResumeTimed(std::vector<Timed>& heap, double now);
    void PollConditions();
    void DrainReady();
    void CompactTimed();

    std::vector<TaskPtr> nextFrame_;
    std::vector<TaskPtr> fixed_;
    std::vector<TaskPtr> endOfFrame_;
    std::vector<TaskPtr> polled_;
    std::vector<TaskPtr> ready_;  // waiters whose routine ended
    std::vector<Timed> scaled_;   // heaps, earliest first
    std::vector<Timed> realtime_;
    // Reused scratch lists.
    std::vector<TaskPtr> batch_;
    std::vector<TaskPtr> readyBatch_;
    std::vector<Timed> deferred_;
    // Live routines by host instance id (0: shared runner), for StopAllFor.
    std::unordered_map<int, std::vector<detail::RoutineTask*>> byHost_;
    uint64_t seq_ = 0;
    size_t stale_ = 0;  // stopped routines still sitting in the timed and fixed lists
};

}  // namespace engine
