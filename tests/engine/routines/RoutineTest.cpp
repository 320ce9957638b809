/*
 * Pins down how routines run against the world's frame loop: when their first step runs, in which
 * frame and phase a wait resumes, how parents and joiners follow other routines, and what ends a
 * routine early. Small coroutines report through pointers into counters or the fixture's trace. A
 * test starts them on a Probe, ticks the world a set number of frames and compares what was
 * recorded. Frame 0 is the time before the first tick, so a routine started there has already
 * taken one step when the first frame begins.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "RoutineTestSupport.h"

namespace routine_tests {
namespace {

using engine::Coroutine;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using Lines = std::vector<std::string>;

// A host whose callbacks a test can hook and trace.
class Probe : public engine::Behaviour {
public:
    // Lets a test start a routine from inside the frame loop, which Frames alone cannot do because
    // it returns only between ticks.
    std::function<void(Probe&)> onUpdate;
    Lines* trace = nullptr;
    int fixedUpdates = 0;

    void Update() override {
        // The trace line goes in before the hook, so anything the hook starts is listed after
        // "Update".
        if (trace) trace->push_back("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (trace) trace->push_back("LateUpdate");
    }
    void FixedUpdate() override { ++fixedUpdates; }
};

// A frame local whose destructor shows that the routine's frame was destroyed.
struct Guard {
    // Must point at something that outlives the world, such as the fixture's released. A routine
    // still suspended when the test body returns is destroyed later, with the world, and a local
    // of the test would be gone by then.
    int* released;
    ~Guard() { ++*released; }
};

// Tags a trace line with the current frame, so one comparison checks both order and timing: "child
// ends" in frame 2 becomes "child ends 2".
std::string At(const char* what) { return std::string(what) + " " + std::to_string(Time::frameCount()); }

// Takes one step in the starting call and one per frame after it, so after n frames a running
// routine has counted n + 1. It has no end of its own and runs until something stops it.
Routine Count(int* steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame{};
    }
}

Routine Once(int* steps) {
    ++*steps;
    co_return;
}

// Count with a Guard in its frame: steps shows whether the body still runs, released whether the
// frame was destroyed. The two are checked separately because a routine could stop stepping while
// its frame stays allocated.
Routine Guarded(int* released, int* steps) {
    Guard guard{released};
    for (;;) {
        ++*steps;
        co_await NextFrame{};
    }
}

// Takes the pointer by value so that the coroutine frame owns a share. The use count then tells a
// test whether the frame still exists, and the value tells whether the body ever ran.
Routine Hold(std::shared_ptr<int> token) {
    ++*token;
    co_await NextFrame{};
}

Routine RecordFrames(std::vector<int>* frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames->push_back(Time::frameCount());
        co_await NextFrame{};
    }
}

// With frames at 0 the loop never suspends, so the child starts and ends within a single step of
// its parent.
Routine Child(Lines* trace, int frames) {
    trace->push_back("child starts");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace->push_back(At("child ends"));
}

Routine Parent(Lines* trace, int childFrames) {
    trace->push_back("parent starts");
    co_await Child(trace, childFrames);
    trace->push_back(At("parent resumes"));
}

// The sections below give this fixture other names, which group the tests in listings while
// sharing one setup. The host can be spawned in a member initializer because the base class, and
// the world in it, is complete by then.
class RoutineTest : public WorldFixture {
protected:
    Probe* host = Spawn<Probe>("Hero");
};

// ---------------------------------------------------------------- starting

using RoutineStart = RoutineTest;

TEST_F(RoutineStart, FirstStepRunsInsideTheCall) {
    int steps = 0;
    const Coroutine handle = host->StartCoroutine(Count(&steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(handle.IsRunning());
    // One step in the call plus one in each of two frames makes 3.
    Frames(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineStart, RoutineWithoutWaitsIsDoneWhenTheCallReturns) {
    int steps = 0;
    const Coroutine handle = host->StartCoroutine(Once(&steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(Coroutine{}.IsRunning());
}

TEST_F(RoutineStart, InactiveHostIsRefusedAndTheRoutineIsFreed) {
    auto* child = Spawn<Probe>("Pickaxe");
    // The child stays active itself and is inactive only through its parent, so the loop covers
    // both an object switched off directly and one switched off from above.
    child->transform()->SetParent(host->transform(), false);
    host->gameObject()->SetActive(false);
    for (Probe* target : {host, child}) {
        SCOPED_TRACE(target->name());
        auto token = std::make_shared<int>(0);
        const Coroutine handle = target->StartCoroutine(Hold(token));
        EXPECT_TRUE(handle.IsDone());
        // An untouched value means not even the first step ran. The use count of 1 then shows that
        // the refused routine's copy of the token was released along with its frame.
        EXPECT_EQ(*token, 0);
        EXPECT_EQ(token.use_count(), 1);
        // Taking the errors also clears them. Without that the second pass would see the first
        // host's line too, and TearDown would report the expected message as a failure.
        EXPECT_EQ(TakeErrors(), Lines{"Coroutine couldn't be started because the game object '" + target->name() +
                                      "' is inactive!"});
    }
}

// ---------------------------------------------------------------- waits

using RoutineWaits = RoutineTest;

TEST_F(RoutineWaits, NextFrameNeverResumesInTheFrameItWasAskedFor) {
    std::vector<int> beforeFirstFrame, fromUpdate;
    host->StartCoroutine(RecordFrames(&beforeFirstFrame, 3));
    // Update comes before the routine pass of the same frame; that pass must skip it.
    host->onUpdate = [&](Probe& p) {
        // The frame check makes the hook start a single routine. It records frame 2 at once,
        // inside Update, and a second 2 in the list would mean the routine pass of that frame had
        // resumed it.
        if (Time::frameCount() == 2) p.StartCoroutine(RecordFrames(&fromUpdate, 3));
    };
    Frames(5);
    EXPECT_EQ(beforeFirstFrame, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(fromUpdate, (std::vector<int>{2, 3, 4}));
}

// Writes the frame number only after the wait, so the caller's initial -1 remains for as long as
// the routine is suspended.
Routine TimedWait(bool realtime, float seconds, int* resumedAt) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime{seconds};
    } else {
        co_await engine::WaitForSeconds{seconds};
    }
    *resumedAt = Time::frameCount();
}

struct TimedCase {
    const char* name;
    bool realtime;
    float seconds;
    float timeScale;
    int resumedAt;  // frame of 0.125 s; -1: still waiting
};
// Cases print as their names (stable test listings).
inline void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }

class RoutineTimedWait : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(RoutineTimedWait, ResumesOnItsClock) {
    const TimedCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    int resumedAt = -1;
    const Coroutine handle = host->StartCoroutine(TimedWait(c.realtime, c.seconds, &resumedAt));
    // 0.125 is exact in binary, so the sums carry no rounding error: 8 frames make exactly 1 s,
    // and at half speed 16 frames do. Forty frames are 5 s, far beyond the longest finite case, so
    // -1 means the wait is really held by the zero time scale.
    Frames(40, 0.125f);
    EXPECT_EQ(resumedAt, c.resumedAt);
    EXPECT_EQ(handle.IsRunning(), c.resumedAt < 0);
}

// Zero and negative durations still cost one frame, so they resume in frame 1 and not inside the
// starting call. The realtime rows expect frame 8 whatever the time scale is.
INSTANTIATE_TEST_SUITE_P(Routine, RoutineTimedWait,
                         ::testing::Values(TimedCase{"Scaled", false, 1, 1, 8},
                                           TimedCase{"ScaledHalfSpeed", false, 1, 0.5f, 16},
                                           TimedCase{"ScaledPaused", false, 1, 0, -1},
                                           TimedCase{"ScaledZeroWaitsAFrame", false, 0, 1, 1},
                                           TimedCase{"NegativeWaitsAFrame", false, -3, 1, 1},
                                           TimedCase{"RealtimeHalfSpeed", true, 1, 0.5f, 8},
                                           TimedCase{"RealtimePaused", true, 1, 0, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine CountFixedSteps(int* steps, int* outsideFixedStep) {
    for (;;) {
        // The wait comes first, so the step taken inside StartCoroutine counts nothing and steps
        // equals the number of fixed steps seen.
        co_await engine::WaitForFixedUpdate{};
        ++*steps;
        if (!Time::inFixedTimeStep()) ++*outsideFixedStep;
    }
}

TEST_F(RoutineWaits, FixedWaitsResumeInsideEachFixedStep) {
    Time::SetFixedDeltaTime(0.02f);
    int steps = 0, outside = 0;
    host->StartCoroutine(CountFixedSteps(&steps, &outside));
    std::vector<int> perFrame;
    for (int i = 0; i < 4; ++i) {
        world.Tick(0.05f);
        perFrame.push_back(steps);
    }
    // Leftover time carries over: after 0.05 s two steps fit and 0.01 s remains, so the second
    // frame has 0.06 s to spend and fits three. The running totals are 2, 5, 7 and 10.
    EXPECT_EQ(perFrame, (std::vector<int>{2, 5, 7, 10}));  // 0.05 s frames hold 2 or 3 steps of 0.02 s
    EXPECT_EQ(host->fixedUpdates, 10);
    EXPECT_EQ(outside, 0);
}

// Resumes once only, in frame 1, which is why "routine" is absent from the second frame of the
// expected trace.
Routine AfterNextFrame(Lines* trace) {
    co_await NextFrame{};
    trace->push_back("routine");
}

Routine AtEndOfFrames(Lines* trace) {
    for (int i = 0; i < 2; ++i) {
        co_await engine::WaitForEndOfFrame{};
        trace->push_back("end of frame");
    }
}

TEST_F(RoutineWaits, FramePhasesComeInOrder) {
    host->trace = &trace;
    // The end-of-frame routine is started first on purpose: its line still comes last in the
    // frame, so the phase decides the order and not the order of starting.
    host->StartCoroutine(AtEndOfFrames(&trace));
    host->StartCoroutine(AfterNextFrame(&trace));
    Frames(2);
    EXPECT_EQ(trace, (Lines{"Update", "routine", "LateUpdate", "end of frame", "Update", "LateUpdate", "end of frame"}));
}

// A custom wait on a flag; counts how often it is asked.
class Gate : public engine::CustomYieldInstruction {
public:
    explicit Gate(const bool* open) : open_(open) {}
    // Reads the flag through the pointer on each call, so a change the test makes between frames
    // is seen at the next check.
    bool keepWaiting() override { return !*open_; }

private:
    const bool* open_;
};

enum class GateKind { Until, While, CustomByReference, CustomShared };

// Waits for the same flag in four ways, so one set of expectations covers them all. WaitWhile and
// Gate wait while their answer is true and therefore negate the flag, while WaitUntil uses it as
// it is.
Routine WaitForGate(GateKind kind, const bool* open, int* resumedAt) {
    switch (kind) {
        case GateKind::Until: co_await engine::WaitUntil{[open] { return *open; }}; break;
        case GateKind::While: co_await engine::WaitWhile{[open] { return !*open; }}; break;
        // The braces are required, since a later case label may not jump past the initialization
        // of gate. The object lives in the coroutine frame, so it stays valid while the routine is
        // suspended on it.
        case GateKind::CustomByReference: {
            Gate gate(open);
            co_await gate;
            break;
        }
        case GateKind::CustomShared: co_await std::make_shared<Gate>(open); break;
    }
    *resumedAt = Time::frameCount();
}

class RoutineConditionWait : public RoutineTest, public ::testing::WithParamInterface<GateKind> {};

TEST_P(RoutineConditionWait, ResumesTheFrameTheConditionHolds) {
    bool open = false;
    int resumedAt = -1;
    host->StartCoroutine(WaitForGate(GetParam(), &open, &resumedAt));
    Frames(3);
    EXPECT_EQ(resumedAt, -1);
    // The flag changes between frames 3 and 4, so frame 4 is the first that can see it. The second
    // tick below would expose a resume that comes one frame late.
    open = true;
    Frames(2);
    EXPECT_EQ(resumedAt, 4);
}

TEST_P(RoutineConditionWait, AlreadyTrueStillWaitsForTheNextFrame) {
    const bool open = true;
    int resumedAt = -1;
    host->onUpdate = [&](Probe& p) {
        // Started in Update of frame 1, before that frame's routine pass. A condition that already
        // holds must not let that pass resume it, so frame 2 is expected.
        if (Time::frameCount() == 1) p.StartCoroutine(WaitForGate(GetParam(), &open, &resumedAt));
    };
    Frames(3);
    EXPECT_EQ(resumedAt, 2);
}

INSTANTIATE_TEST_SUITE_P(Routine, RoutineConditionWait,
                         ::testing::Values(GateKind::Until, GateKind::While, GateKind::CustomByReference,
                                           GateKind::CustomShared));

// ---------------------------------------------------------------- nested routines and handles

using RoutineNested = RoutineTest;

TEST_F(RoutineNested, ChildRunsInsideTheParentStepAndAnImmediateOneCostsAFrame) {
    host->StartCoroutine(Parent(&trace, 0));
    // The child has already finished in frame 0, yet the parent is not resumed in the same call.
    // Awaiting a routine that ends at once costs the parent a frame.
    EXPECT_EQ(trace, (Lines{"parent starts", "child starts", "child ends 0"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "parent resumes 1");
}

TEST_F(RoutineNested, ParentResumesInTheFrameItsLongChildEnds) {
    host->StartCoroutine(Parent(&trace, 2));
    Frames(4);
    // The child's two waits end in frame 2, and the parent goes on in that same frame. Only a
    // child that finishes without suspending adds an extra frame.
    EXPECT_EQ(trace, (Lines{"parent starts", "child starts", "child ends 2", "parent resumes 2"}));
}

Routine GuardedChild(int* released) {
    Guard guard{released};
    for (;;) co_await NextFrame{};
}

// Parent and child share one counter, so a full teardown of the pair adds 2.
Routine GuardedParent(int* released, Lines* trace) {
    Guard guard{released};
    co_await GuardedChild(released);
    trace->push_back("parent resumed");
}

TEST_F(RoutineNested, StoppingTheParentKillsItsChild) {
    const Coroutine handle = host->StartCoroutine(GuardedParent(&released, &trace));
    Frames(2);
    host->StopCoroutine(handle);
    // Checked before another tick, so both frames must be gone when StopCoroutine returns: one
    // count from the parent's Guard and one from the child's.
    EXPECT_EQ(released, 2);
    Frames(2);
    EXPECT_TRUE(trace.empty());
}

// Waits on a handle to a routine that was started elsewhere, unlike Parent, which creates and owns
// the routine it awaits. Ending or stopping the target only releases the joiner.
Routine Join(Coroutine target, Lines* trace) {
    co_await target;
    trace->push_back(At("joined"));
}

using RoutineJoin = RoutineTest;

TEST_F(RoutineJoin, WaitsUntilTheOtherRoutineEnds) {
    const Coroutine worker = host->StartCoroutine(Child(&trace, 2));
    // The joiner lives on another object, so a join does not depend on both routines sharing a
    // host.
    Spawn<Probe>("Watcher")->StartCoroutine(Join(worker, &trace));
    Frames(4);
    EXPECT_EQ(trace, (Lines{"child starts", "child ends 2", "joined 2"}));
}

TEST_F(RoutineJoin, StoppedTargetReleasesTheWaiter) {
    int steps = 0;
    const Coroutine worker = host->StartCoroutine(Count(&steps));
    Spawn<Probe>("Watcher")->StartCoroutine(Join(worker, &trace));
    Frames(2);
    EXPECT_TRUE(trace.empty());
    host->StopCoroutine(worker);
    // The worker was stopped between frames 2 and 3. The joiner is not resumed inside
    // StopCoroutine but by the next tick, hence "joined 3".
    Frames(1);
    EXPECT_EQ(trace, Lines{"joined 3"});
}

TEST_F(RoutineJoin, EmptyOrFinishedHandleResumesNextFrame) {
    int steps = 0;
    const Coroutine finished = host->StartCoroutine(Once(&steps));
    host->StartCoroutine(Join(Coroutine{}, &trace));
    host->StartCoroutine(Join(finished, &trace));
    // Neither join may complete inside the starting call, even though there is nothing left to
    // wait for.
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace, (Lines{"joined 1", "joined 1"}));
}

// ---------------------------------------------------------------- stopping

using RoutineStop = RoutineTest;

TEST_F(RoutineStop, StopFromOutsideDestroysTheFrameAtOnce) {
    int steps = 0;
    const Coroutine handle = host->StartCoroutine(Guarded(&released, &steps));
    Frames(1);
    host->StopCoroutine(handle);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(handle.IsDone());
    Frames(2);
    // One step came from the call and one from frame 1. The two frames after the stop must add
    // none.
    EXPECT_EQ(steps, 2);
}

Routine StopsItself(engine::Ptr<Probe> host, const Coroutine* self, int* released, Lines* trace) {
    Guard guard{released};
    // This wait must come before self is read. The first step runs inside StartCoroutine, before
    // its result has been assigned, so the handle would still be empty there.
    co_await NextFrame{};
    host->StopCoroutine(*self);
    trace->push_back("runs to its next suspension");
    co_await NextFrame{};
    trace->push_back("never");
}

TEST_F(RoutineStop, RoutineStopsItselfAtItsNextSuspension) {
    // Declared apart from its assignment because the routine needs the handle's address before the
    // handle has a value.
    Coroutine self;
    self = host->StartCoroutine(StopsItself(host, &self, &released, &trace));
    Frames(1);
    EXPECT_EQ(trace, Lines{"runs to its next suspension"});
    // A routine cannot be destroyed while its own body is executing. Its frame goes when it next
    // suspends, which is still within frame 1.
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(self.IsDone());
    Frames(2);
    EXPECT_EQ(trace.size(), 1u);
}

Routine StopsAllOfItsHost(engine::Ptr<Probe> host, int* released) {
    Guard guard{released};
    co_await NextFrame{};
    host->StopAllCoroutines();
    co_await NextFrame{};
    // A second way to notice a resume after the stop: it would push the counter past the 4 that
    // the test expects.
    ++*released;  // never
}

TEST_F(RoutineStop, StopAllFromInsideEndsEveryRoutineOfTheHost) {
    int steps = 0;
    host->StartCoroutine(GuardedParent(&released, &trace));
    const Coroutine stopper = host->StartCoroutine(StopsAllOfItsHost(host, &released));
    const Coroutine counter = host->StartCoroutine(Guarded(&released, &steps));
    Frames(1);
    // Two guards from the parent and its child, one from the stopper and one from the counter make
    // 4. The stopper ends at its next suspension, still within this frame.
    EXPECT_EQ(released, 4);
    EXPECT_TRUE(stopper.IsDone());
    EXPECT_TRUE(counter.IsDone());
    // Read after the stop instead of written as a number, so the test does not depend on whether
    // the counter had its turn in frame 1 before the stopper ran.
    const int stepsAtStop = steps;
    Frames(2);
    EXPECT_EQ(steps, stepsAtStop);
    EXPECT_EQ(released, 4);
}

TEST_F(RoutineStop, HandlesThatAreNotTheHostsRunningRoutinesAreIgnored) {
    int steps = 0, otherSteps = 0, sharedSteps = 0, onceSteps = 0;
    const Coroutine own = host->StartCoroutine(Count(&steps));
    const Coroutine foreign = Spawn<Probe>("Other")->StartCoroutine(Count(&otherSteps));
    const Coroutine shared = world.routines().StartShared(Count(&sharedSteps));
    const Coroutine finished = host->StartCoroutine(Once(&onceSteps));
    // Covers an empty handle, a finished routine, one of another host and a shared one. The line
    // after it tries the reverse, handing a hosted routine to the shared runner.
    for (const Coroutine& handle : {Coroutine{}, finished, foreign, shared}) host->StopCoroutine(handle);
    world.routines().StopShared(own);
    Frames(1);
    EXPECT_TRUE(own.IsRunning());
    EXPECT_TRUE(foreign.IsRunning());
    EXPECT_TRUE(shared.IsRunning());
    // Three live routines with two steps each, one from the start and one from frame 1. A wrongly
    // stopped one would leave the sum below 6.
    EXPECT_EQ(steps + otherSteps + sharedSteps, 6);
    world.routines().StopShared(shared);
}

// ---------------------------------------------------------------- the host's life

struct LifeCase {
    const char* name;
    void (*apply)(Probe& host);
    bool survives;
};
// Cases print as their names (stable test listings).
inline void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

class RoutineHostLife : public RoutineTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(RoutineHostLife, RoutinesDieWithTheirHostsObject) {
    const LifeCase& c = GetParam();
    // Gives the host a parent, which the DeactivateParent case switches off.
    auto* root = engine::GameObject::Create("Mine");
    host->transform()->SetParent(root->transform(), false);
    int steps = 0;
    const Coroutine handle = host->StartCoroutine(Guarded(&released, &steps));
    Frames(1);
    // The host may be destroyed from here on, so the checks below use only the handle and the
    // counters. The tick that follows gives a deferred Destroy the chance to take effect.
    c.apply(*host);
    Frames(1);
    EXPECT_EQ(handle.IsRunning(), c.survives);
    EXPECT_EQ(released, c.survives ? 0 : 1);
    const int before = steps;
    Frames(1);
    // A surviving routine gains exactly one step per frame. Disabling the behaviour is the one
    // case that survives, since the object itself stays active.
    EXPECT_EQ(steps, c.survives ? before + 1 : before);
}

INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineHostLife,
    ::testing::Values(
        LifeCase{"DeactivateObject", [](Probe& p) { p.gameObject()->SetActive(false); }, false},
        LifeCase{"DeactivateParent", [](Probe& p) { p.transform()->parent()->gameObject()->SetActive(false); }, false},
        LifeCase{"Destroy", [](Probe& p) { engine::Object::Destroy(p.gameObject()); }, false},
        LifeCase{"DestroyBehaviour", [](Probe& p) { engine::Object::Destroy(&p); }, false},
        LifeCase{"DestroyImmediate", [](Probe& p) { engine::Object::DestroyImmediate(p.gameObject()); }, false},
        LifeCase{"DisableBehaviour", [](Probe& p) { p.SetEnabled(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

Routine DeactivatesItsObject(engine::Ptr<Probe> host, int* released, Lines* trace) {
    Guard guard{released};
    co_await NextFrame{};
    host->gameObject()->SetActive(false);
    trace->push_back("runs to its next suspension");
    co_await NextFrame{};
    trace->push_back("never");
}

TEST_F(RoutineStop, DeactivatingItsOwnObjectEndsTheRoutineAtItsNextSuspension) {
    host->StartCoroutine(DeactivatesItsObject(host, &released, &trace));
    Frames(1);
    EXPECT_EQ(trace, Lines{"runs to its next suspension"});
    EXPECT_EQ(released, 1);
    // Switching the object back on must not revive the routine, so the trace stays at one line.
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(trace.size(), 1u);
}

// ---------------------------------------------------------------- errors

Routine Throws(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    throw std::runtime_error("the drill jammed");
}

Routine ParentOfThrowing(Lines* trace) {
    co_await Throws(1);
    trace->push_back(At("parent resumes"));
}

using RoutineErrors = RoutineTest;

TEST_F(RoutineErrors, ExceptionIsLoggedWithTheHostAndEndsOnlyThatRoutine) {
    int steps = 0;
    host->StartCoroutine(Count(&steps));
    const Coroutine inFirstStep = host->StartCoroutine(Throws(0));
    const Coroutine later = host->StartCoroutine(Throws(1));
    host->StartCoroutine(ParentOfThrowing(&trace));
    // The exception did not escape StartCoroutine: the caller gets a handle that is already done.
    EXPECT_TRUE(inFirstStep.IsDone());
    Frames(3);
    EXPECT_TRUE(later.IsDone());
    EXPECT_EQ(steps, 4);
    // A throwing child counts as ended, so its parent carries on in the same frame and does not
    // fail with it.
    EXPECT_EQ(trace, Lines{"parent resumes 1"});
    const Lines errors = TakeErrors();
    // One line each for the throw in the first step, the later throw and the throwing child. The
    // bystander's 4 steps, one plus three frames, show that it was not disturbed.
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& line : errors) {
        EXPECT_NE(line.find("'Hero'"), std::string::npos) << line;
        EXPECT_NE(line.find("the drill jammed"), std::string::npos) << line;
    }
    EXPECT_EQ(world.callbackErrors(), 3);
}

TEST_F(RoutineErrors, ThrowingConditionEndsTheRoutine) {
    // The lambda is a temporary that is gone before the routine resumes. That works because it
    // captures nothing, as captures would live in the lambda and not in the coroutine frame.
    const Coroutine handle = host->StartCoroutine([]() -> Routine {
        co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("no ore"); }};
    }());
    Frames(2);
    EXPECT_TRUE(handle.IsDone());
    const Lines errors = TakeErrors();
    // Two frames but one error, so the condition is not asked again after it has thrown.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no ore"), std::string::npos);
}

// ---------------------------------------------------------------- shared runner

TEST_F(RoutineTest, SharedRoutinesSurviveSceneUnloadWhileHostedOnesDie) {
    engine::Scene* level = world.CreateScene("Level");
    level->SetLoaded(true);
    auto* miner = Spawn<Probe>("Miner", level);
    int sharedSteps = 0, hostedSteps = 0;
    const Coroutine shared = world.routines().StartShared(Count(&sharedSteps));
    const Coroutine hosted = miner->StartCoroutine(Guarded(&released, &hostedSteps));
    Frames(1);
    world.UnloadSceneNow(level);
    // Checked without a tick in between: unloading the scene destroys the hosted routine's frame
    // before UnloadSceneNow returns.
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(hosted.IsDone());
    Frames(2);
    EXPECT_TRUE(shared.IsRunning());
    // One step at the start, one in the frame before the unload and two after it make 4.
    EXPECT_EQ(sharedSteps, 4);
    world.routines().StopShared(shared);
    EXPECT_TRUE(shared.IsDone());
    Frames(1);
    EXPECT_EQ(sharedSteps, 4);
}

}  // namespace
}  // namespace routine_tests
