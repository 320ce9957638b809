/*
 * Tests calls scheduled by method name: when they run, how they are cancelled, what is refused,
 * and how long they outlive changes to their host. InvokeClock registers its methods by name and
 * records the frame of each call, so a whole schedule can be compared as a list of frame numbers.
 * Tests schedule with Invoke or InvokeRepeating and then run frames of fixed length. Refused or
 * throwing calls show up as logged errors, which TakeErrors collects.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "RoutineTestSupport.h"

namespace routine_tests {

// A behaviour with methods callable by name; records the frames it was called in.
class InvokeClock : public engine::Behaviour {
public:
    std::vector<int> ticks;
    std::vector<int> rings;
    // Runs after the frame has been recorded, so a hook that looks at ticks already sees the
    // current call.
    std::function<void(InvokeClock&)> onTick;

    void Tick() {
        ticks.push_back(engine::Time::frameCount());
        if (onTick) onTick(*this);
    }
    void Ring() { rings.push_back(engine::Time::frameCount()); }
    void Jam() { throw std::runtime_error("gears jammed"); }
};

// Scheduling finds methods through these registered names. Naming Behaviour as the base also
// brings in its own registered methods, which the refusal test relies on.
ISLE_TYPE(InvokeClock) {
    type.Base<engine::Behaviour>()
        .Method("Tick", &InvokeClock::Tick)
        .Method("Ring", &InvokeClock::Ring)
        .Method("Jam", &InvokeClock::Jam);
}

namespace {

using Frames_ = std::vector<int>;
constexpr float kFrame = 0.125f;

class InvokeTest : public WorldFixture {
protected:
    // Created while the fixture is constructed, after its WorldFixture base, which Spawn needs.
    InvokeClock* clock = Spawn<InvokeClock>("Clock");
};

struct TimingCase {
    const char* name;
    float delay;
    float rate;  // < 0: Invoke, else InvokeRepeating
    float timeScale;
    Frames_ ticks;  // within 12 frames of 0.125 s
};
// Cases print as their names (stable test listings).
inline void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class InvokeTiming : public InvokeTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(InvokeTiming, CallsOnScaledTime) {
    const TimingCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    if (c.rate < 0) {
        clock->Invoke("Tick", c.delay);
    } else {
        clock->InvokeRepeating("Tick", c.delay, c.rate);
    }
    Frames(12, kFrame);
    EXPECT_EQ(clock->ticks, c.ticks);
    // A single call that has run is no longer pending. With time scale 0 it never falls due, so it
    // still is, and its empty tick list accounts for that.
    EXPECT_EQ(clock->IsInvoking("Tick"), c.rate > 0 || c.ticks.empty());  // repeating, or not yet due
}

// A delay of 0.5 s is four frames, or eight at half speed. Repeats count from the due time, not
// from the frame that served it: with no delay and a rate of 0.25 the calls are due at 0, 0.25,
// 0.5 and so on, which gives frames 1, 2, 4, 6 rather than 1, 3, 5.
INSTANTIATE_TEST_SUITE_P(Invoke, InvokeTiming,
                         ::testing::Values(TimingCase{"Once", 0.5f, -1, 1, {4}},
                                           TimingCase{"OnceHalfSpeed", 0.5f, -1, 0.5f, {8}},
                                           TimingCase{"OncePaused", 0.5f, -1, 0, {}},
                                           TimingCase{"NegativeDelayIsNone", -2, -1, 1, {1}},
                                           TimingCase{"Repeating", 0.25f, 0.5f, 1, {2, 6, 10}},
                                           TimingCase{"RepeatingNoDelay", 0, 0.25f, 1, {1, 2, 4, 6, 8, 10, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvokeTest, CancelByNameLeavesTheOthers) {
    clock->InvokeRepeating("Tick", 0, kFrame);
    clock->InvokeRepeating("Ring", 0, kFrame);
    // Without a name, the question is whether anything at all is pending.
    EXPECT_TRUE(clock->IsInvoking());
    EXPECT_FALSE(clock->IsInvoking("Jam"));
    Frames(1, kFrame);
    clock->CancelInvoke("Tick");
    EXPECT_FALSE(clock->IsInvoking("Tick"));
    EXPECT_TRUE(clock->IsInvoking("Ring"));
    Frames(2, kFrame);
    EXPECT_EQ(clock->ticks, (Frames_{1}));
    EXPECT_EQ(clock->rings, (Frames_{1, 2, 3}));
    // Without a name, every pending call of this behaviour is dropped.
    clock->CancelInvoke();
    EXPECT_FALSE(clock->IsInvoking());
    Frames(2, kFrame);
    EXPECT_EQ(clock->rings.size(), 3u);
}

TEST_F(InvokeTest, RepeatingCallCancelsItselfFromInside) {
    clock->onTick = [](InvokeClock& c) {
        // Cancels during the second call itself, so the repeat must not be put back once the
        // method returns.
        if (c.ticks.size() == 2) c.CancelInvoke("Tick");
    };
    clock->InvokeRepeating("Tick", 0, kFrame);
    Frames(5, kFrame);
    EXPECT_EQ(clock->ticks, (Frames_{1, 2}));
    EXPECT_FALSE(clock->IsInvoking());
}

TEST_F(InvokeTest, ZeroDelayFromInsideACallRunsNextFrameNotRecursively) {
    // Every call schedules the next with no delay. If that were served in the same frame, the
    // frame would never end.
    clock->onTick = [](InvokeClock& c) { c.Invoke("Tick", 0); };
    clock->Invoke("Tick", 0);
    Frames(3, kFrame);
    EXPECT_EQ(clock->ticks, (Frames_{1, 2, 3}));
}

TEST_F(InvokeTest, MethodsThatCannotBeCalledAreRefusedWithOneLine) {
    // SetEnabled is registered on Behaviour but takes an argument.
    for (const char* method : {"Nope", "SetEnabled"}) {
        SCOPED_TRACE(method);
        clock->Invoke(method, 0);
        clock->InvokeRepeating(method, 0, 1);
        // Both ways of scheduling log the same line, once each, whether the method is unknown or
        // merely needs an argument.
        const std::string line = std::string("Trying to Invoke method: InvokeClock.") + method + " couldn't be called.";
        EXPECT_EQ(TakeErrors(), (std::vector<std::string>{line, line}));
        EXPECT_FALSE(clock->IsInvoking());
    }
    Frames(2, kFrame);
    // Still enabled, so SetEnabled was not called with some made-up argument.
    EXPECT_TRUE(clock->enabled());
}

TEST_F(InvokeTest, RepeatingWithoutARateIsRefused) {
    // A rate of zero would never move the next due time forward, so the request is refused with an
    // error instead of being scheduled.
    clock->InvokeRepeating("Tick", 0, 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(clock->IsInvoking());
    Frames(2, kFrame);
    EXPECT_TRUE(clock->ticks.empty());
}

TEST_F(InvokeTest, ThrowingMethodIsLoggedAndKeepsRepeating) {
    // Jam is scheduled before Tick, so an exception that escaped its call would cost Tick its
    // turn. Two errors in two frames show that Jam itself keeps repeating too.
    clock->InvokeRepeating("Jam", 0, kFrame);
    clock->InvokeRepeating("Tick", 0, kFrame);
    Frames(2, kFrame);
    EXPECT_EQ(clock->ticks, (Frames_{1, 2}));
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'Clock'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("gears jammed"), std::string::npos) << errors[0];
}

struct HostCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(InvokeClock& clock);
    bool keepsCalling;
};
// Cases print as their names (stable test listings).
inline void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

class InvokeHostLife : public InvokeTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(InvokeHostLife, CallsOutliveDisablingButNotDestruction) {
    const HostCase& c = GetParam();
    // Kept in the test rather than read from the clock, which some cases have destroyed by the
    // time the result is checked.
    std::vector<int> ticks;
    clock->onTick = [&ticks](InvokeClock&) { ticks.push_back(engine::Time::frameCount()); };
    clock->InvokeRepeating("Tick", 0, kFrame);
    Frames(1, kFrame);
    c.apply(*clock);
    Frames(3, kFrame);
    // Frame 1 runs before the change is applied. A destroyed host still gets the call of frame 2,
    // while a disabled or inactive one goes on to frame 4.
    EXPECT_EQ(ticks, (c.keepsCalling ? Frames_{1, 2, 3, 4} : Frames_{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Invoke, InvokeHostLife,
    ::testing::Values(
        HostCase{"Disabled", [](InvokeClock& c) { c.SetEnabled(false); }, true},
        HostCase{"ObjectInactive", [](InvokeClock& c) { c.gameObject()->SetActive(false); }, true},
        // A deferred destroy happens at the end of the frame, after that frame's calls.
        HostCase{"Destroyed", [](InvokeClock& c) { engine::Object::Destroy(c.gameObject()); }, false},
        HostCase{"BehaviourDestroyed", [](InvokeClock& c) { engine::Object::Destroy(&c); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvokeTest, DestroyedImmediatelyDropsItsCalls) {
    clock->InvokeRepeating("Tick", 0, kFrame);
    // Would fall due on frame 4, so the six frames below cover both a pending single call and a
    // repeating one.
    clock->Invoke("Ring", 0.5f);
    engine::Object::DestroyImmediate(clock->gameObject());
    Frames(6, kFrame);  // would call into freed memory if the calls were kept
    SUCCEED();
}

}  // namespace
}  // namespace routine_tests
