/*
 * Resumes routines when their waits are over. Step runs a routine to its next wait, and Place then
 * files it in the queue for that wait; ResumeDue, ResumeFixed and ResumeEndOfFrame empty those
 * queues and step again. byHost_ lists the live routines per host id, with 0 for shared ones,
 * while the queues hold the owning pointers. Stopping a routine destroys its frame but leaves its
 * queue entry, which Drop filters out later. When a routine ends, those waiting for it move to
 * ready_, which is drained at the start of each pass and between steps.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineTask.h"

namespace engine {

using detail::RoutineTask;
using detail::WaitKind;

namespace {

// Heap order: earliest due first, then in the order the waits were asked for.
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }

double CleanSeconds(float seconds) { return seconds > 0 ? seconds : 0.0; }  // NaN and negatives: no wait

}  // namespace

void detail::BeginNested(RoutineTask& parent, Routine child) { parent.scheduler->Nest(parent, std::move(child)); }

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    // Frames die here; their locals' destructors may start or stop routines, so loop until quiet.
    while (!byHost_.empty()) {
        // The node is detached before its routines are killed, so Finish cannot edit the vector
        // being walked. Routines started by a dying frame create a new node, which the loop picks
        // up.
        auto node = byHost_.extract(byHost_.begin());
        for (RoutineTask* t : node.mapped()) Kill(*t);
    }
}

// ---------------------------------------------------------------- starting and stopping

RoutineScheduler::TaskPtr RoutineScheduler::Adopt(Routine routine, const Ptr<Behaviour>& host, int hostId) {
    auto task = std::make_shared<RoutineTask>();
    task->frame = routine.Release();
    // Set before the first step, since awaiting a nested routine reads the task from the promise.
    task->frame.promise().task = task.get();
    task->scheduler = this;
    task->host = host;
    task->hostId = hostId;
    auto& live = byHost_[hostId];
    // The slot lets Finish remove the task without searching the list.
    task->hostSlot = live.size();
    live.push_back(task.get());
    return task;
}

Coroutine RoutineScheduler::Start(Behaviour& host, Routine routine) {
    const GameObject* go = host.gameObject();
    const std::string& name = go ? go->name() : host.name();
    if (!go || !go->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + name + "' is inactive!");
        return {};
    }
    if (host.IsGone()) {
        Log::Error("Coroutine couldn't be started because the behaviour on '" + name + "' is destroyed");
        return {};
    }
    if (!routine) {
        Log::Error("StartCoroutine on '" + name + "': the routine is empty");
        return {};
    }
    TaskPtr task = Adopt(std::move(routine), Ptr<Behaviour>(&host), host.GetInstanceID());
    Step(task);
    return Coroutine(std::move(task));
}

Coroutine RoutineScheduler::StartShared(Routine routine) {
    if (!routine) {
        Log::Error("StartShared: the routine is empty");
        return {};
    }
    // Shared routines have no host. Their id 0 is what keeps Drop from treating the null host as a
    // destroyed one.
    TaskPtr task = Adopt(std::move(routine), Ptr<Behaviour>(), 0);
    Step(task);
    return Coroutine(std::move(task));
}

void RoutineScheduler::Stop(const Behaviour& host, const Coroutine& handle) {
    RoutineTask* t = handle.Task();
    // Only the host that started a routine can stop it here; shared routines go through
    // StopShared.
    if (t && !t->done && t->hostId != 0 && t->hostId == host.GetInstanceID()) Kill(*t);
}

void RoutineScheduler::StopShared(const Coroutine& handle) {
    RoutineTask* t = handle.Task();
    if (t && !t->done && t->hostId == 0) Kill(*t);
}

void RoutineScheduler::StopAllFor(const Behaviour* host) {
    if (!host) return;
    auto it = byHost_.find(host->GetInstanceID());
    if (it == byHost_.end()) return;
    // The list is taken out first because Finish looks up the same host and would otherwise shrink
    // the vector during the loop.
    const auto live = std::move(it->second);
    byHost_.erase(it);
    for (RoutineTask* t : live) Kill(*t);
}

void RoutineScheduler::Kill(RoutineTask& t) {
    if (t.done) return;
    if (t.executing) {
        t.stopRequested = true;  // never destroy a frame that is running; Step ends it
        return;
    }
    // Counts routines whose queue entry may outlive them; ResumeDue uses it to decide when to
    // compact.
    ++stale_;
    Finish(t);
}

void RoutineScheduler::Finish(RoutineTask& t) {
    if (t.done) return;
    // Set first, so that calls coming back for this task return at once.
    t.done = true;
    if (auto it = byHost_.find(t.hostId); it != byHost_.end()) {
        auto& live = it->second;
        // The slot may be out of date when StopAllFor has already removed the list and the host
        // has started new routines, so the entry is compared too. Removal moves the last task into
        // the gap: taking slot 0 of three puts the task from slot 2 there and corrects its
        // hostSlot.
        if (t.hostSlot < live.size() && live[t.hostSlot] == &t) {
            live[t.hostSlot] = live.back();
            live[t.hostSlot]->hostSlot = t.hostSlot;
            live.pop_back();
        }
    }
    // A nested routine ends with its parent. The parent is among the child's waiters and so lands
    // in ready_, where Drop discards it as done.
    if (TaskPtr child = std::move(t.child)) Kill(*child);
    for (auto& w : t.waiters) ready_.push_back(std::move(w));
    t.waiters.clear();
    // Last: the frame's locals may call back into the scheduler.
    if (auto frame = std::exchange(t.frame, {})) frame.destroy();
}

bool RoutineScheduler::Drop(RoutineTask& t) {
    if (t.done) return true;
    if (t.hostId != 0 && !t.host) {  // host gone without StopAllFor: end quietly
        Finish(t);
        return true;
    }
    return false;
}

// Rethrowing is the way to reach the message inside an exception_ptr. Anything not derived from
// std::exception keeps the default text.
void RoutineScheduler::ReportError(const RoutineTask& t, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const Behaviour* host = t.host.get();
    const char* where = t.hostId == 0 ? "shared coroutine" : "coroutine";
    if (World* w = World::Current()) {
        w->ReportCallbackError(where, host, what.c_str());
    } else {
        Log::Error(std::string("Exception in ") + where + ": " + what);
    }
}

// ---------------------------------------------------------------- stepping

void RoutineScheduler::Nest(RoutineTask& parent, Routine child) {
    auto& wait = parent.frame.promise().wait;
    wait = {};  // a child that is already over: resume next frame
    if (parent.stopRequested || !child) return;
    TaskPtr task = Adopt(std::move(child), parent.host, parent.hostId);
    parent.child = task;
    Step(task);
    if (task->done) {
        parent.child.reset();
        return;
    }
    wait.kind = WaitKind::Routine;
    wait.target = task.get();
}

// Taking the pointer by value keeps the task alive while the routine runs, even if the other
// references go. The executing flag makes Kill leave a mark instead of destroying the running
// frame, and the mark is honoured right after resume returns.
void RoutineScheduler::Step(TaskPtr t) {
    t->child.reset();  // a parent only resumes once its nested routine is over
    auto& promise = t->frame.promise();
    promise.wait = {};
    t->executing = true;
    t->frame.resume();
    t->executing = false;
    if (t->frame.done()) {
        // The error ends at this routine: a parent waiting for it resumes normally and does not
        // see the exception.
        if (promise.error) ReportError(*t, promise.error);
        Finish(*t);
        return;
    }
    if (t->stopRequested) {
        Finish(*t);
        return;
    }
    Place(std::move(t));
}

void RoutineScheduler::PushTimed(std::vector<Timed>& heap, double due, TaskPtr task) {
    // The sequence number makes equal due times resume in the order they were requested.
    heap.push_back({due, seq_++, std::move(task)});
    std::push_heap(heap.begin(), heap.end(), [](const Timed& a, const Timed& b) { return Later(a, b); });
}

void RoutineScheduler::Place(TaskPtr t) {
    // Copied, because the task pointer is moved away in the branches below.
    const detail::Wait wait = t->frame.promise().wait;
    // Later passes compare this with the current frame to hold back waits asked for in the same
    // frame.
    t->issuedFrame = Time::frameCount();
    switch (wait.kind) {
        case WaitKind::NextFrame: nextFrame_.push_back(std::move(t)); break;
        case WaitKind::ScaledSeconds:
            PushTimed(scaled_, Time::timeAsDouble() + CleanSeconds(wait.seconds), std::move(t));
            break;
        case WaitKind::RealSeconds:
            PushTimed(realtime_, Time::Mutable().realtime + CleanSeconds(wait.seconds), std::move(t));
            break;
        case WaitKind::FixedStep: fixed_.push_back(std::move(t)); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(std::move(t)); break;
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Custom: polled_.push_back(std::move(t)); break;
        case WaitKind::Routine:
            if (wait.target && !wait.target->done) {
                wait.target->waiters.push_back(std::move(t));
            } else {
                nextFrame_.push_back(std::move(t));  // empty or finished handle
            }
            break;
    }
}

// ---------------------------------------------------------------- passes

void RoutineScheduler::DrainReady() {
    while (!ready_.empty()) {
        // Routines released while the batch runs land in ready_, and the outer loop takes them in
        // turn. If A waits for B and B for C, the end of C can finish B and resume A in one drain.
        std::swap(ready_, readyBatch_);
        for (auto& slot : readyBatch_) {
            TaskPtr t = std::move(slot);
            if (!Drop(*t)) Step(std::move(t));
        }
        readyBatch_.clear();
    }
}

// With holdSameFrame, a next-frame wait requested in frame 10 goes back to the list and resumes in
// frame 11. The fixed and end-of-frame passes resume their waits even in the frame that requested
// them.
void RoutineScheduler::ResumeList(std::vector<TaskPtr>& list, bool holdSameFrame) {
    // Routines that wait again during the pass land in the emptied list, not in this one.
    std::swap(list, batch_);
    const int frame = Time::frameCount();
    for (auto& slot : batch_) {
        TaskPtr t = std::move(slot);
        if (Drop(*t)) continue;
        if (holdSameFrame && t->issuedFrame == frame) {
            list.push_back(std::move(t));
            continue;
        }
        Step(std::move(t));
        // Whoever waited for the routine just stepped continues before the next one in the batch.
        if (!ready_.empty()) DrainReady();
    }
    batch_.clear();
}

void RoutineScheduler::ResumeTimed(std::vector<Timed>& heap, double now) {
    const auto later = [](const Timed& a, const Timed& b) { return Later(a, b); };
    const int frame = Time::frameCount();
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Timed entry = std::move(heap.back());
        heap.pop_back();
        if (Drop(*entry.task)) continue;
        // A wait of zero seconds is due at once but still holds until the next frame. Such entries
        // are set aside, since pushing them straight back would make this loop pop them forever.
        // They return with their old due time and sequence, so their order is kept.
        if (entry.task->issuedFrame == frame) {
            deferred_.push_back(std::move(entry));
            continue;
        }
        Step(std::move(entry.task));
        if (!ready_.empty()) DrainReady();
    }
    for (auto& d : deferred_) {
        heap.push_back(std::move(d));
        std::push_heap(heap.begin(), heap.end(), later);
    }
    deferred_.clear();
}

void RoutineScheduler::PollConditions() {
    std::swap(polled_, batch_);
    const int frame = Time::frameCount();
    for (auto& slot : batch_) {
        TaskPtr t = std::move(slot);
        if (Drop(*t)) continue;
        // A condition is first tested in the frame after it was awaited.
        if (t->issuedFrame == frame) {
            polled_.push_back(std::move(t));
            continue;
        }
        // The test lives in the frame: while it runs, a stop only marks the routine.
        const detail::Wait& wait = t->frame.promise().wait;
        bool over = false;
        t->executing = true;
        try {
            switch (wait.kind) {
                case WaitKind::Until: over = (*wait.condition)(); break;
                case WaitKind::While: over = !(*wait.condition)(); break;
                default: over = !wait.custom->keepWaiting(); break;
            }
        } catch (...) {
            // A throwing test ends the routine: the error is reported and not passed into its
            // body.
            t->executing = false;
            ReportError(*t, std::current_exception());
            Finish(*t);
            continue;
        }
        t->executing = false;
        // The test itself may have stopped the routine, which then ends whatever the result was.
        if (t->stopRequested) {
            Finish(*t);
            continue;
        }
        if (!over) {
            polled_.push_back(std::move(t));
            continue;
        }
        Step(std::move(t));
        if (!ready_.empty()) DrainReady();
    }
    batch_.clear();
}

// Erasing entries breaks the heap order, so both heaps are rebuilt. Only the long-lived queues are
// swept; the others are emptied by their regular passes.
void RoutineScheduler::CompactTimed() {
    const auto later = [](const Timed& a, const Timed& b) { return Later(a, b); };
    for (auto* heap : {&scaled_, &realtime_}) {
        std::erase_if(*heap, [](const Timed& e) { return e.task->done; });
        std::make_heap(heap->begin(), heap->end(), later);
    }
    std::erase_if(fixed_, [](const TaskPtr& t) { return t->done; });
    stale_ = 0;
}

// Compacting waits for 64 stopped routines that make up at least half of the entries: 64 of 128
// triggers it, 64 of 129 does not, which keeps the sweeps rare. The queues then run in a fixed
// order, and issuedFrame stops a routine that begins a timed or polled wait here from being
// resumed by that queue in the same pass.
void RoutineScheduler::ResumeDue() {
    // Stopped routines in long waits would otherwise linger until their time comes.
    if (stale_ >= 64 && stale_ * 2 >= scaled_.size() + realtime_.size() + fixed_.size()) CompactTimed();
    DrainReady();
    ResumeList(nextFrame_, true);
    ResumeTimed(scaled_, Time::timeAsDouble());
    ResumeTimed(realtime_, Time::Mutable().realtime);
    PollConditions();
}

// Same-frame waits are not held, so several fixed steps within one frame can each resume a
// routine.
void RoutineScheduler::ResumeFixed() {
    DrainReady();
    ResumeList(fixed_, false);
}

// A routine that awaits the end of the frame again during this pass goes into the emptied list and
// resumes on the next call.
void RoutineScheduler::ResumeEndOfFrame() {
    DrainReady();
    ResumeList(endOfFrame_, false);
}

}  // namespace engine
