/*
 * Checks the routines of CoroutineUtils (delays, lerps, loops, waits and stopping), then
 * CoroutineExtensions' material lerp and the AnimatorUtils waits. Routines started here run up to
 * their first wait inside Start, and the rest follows as the world is stepped, mostly in 0.1 s
 * frames. Many expectations are therefore exact frame counts: one step in the call plus one per
 * frame. Shared references and wait objects let a test change a value while a routine is using it.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "support/WorldFixture.h"
#include "toolkit/AnimatorUtils.h"
#include "toolkit/CoroutineExtensions.h"
#include "toolkit/CoroutineUtils.h"

namespace toolkit_test {

using CU = CoroutineUtils;

class CoroutineUtilsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Step(1, dt);  // a frame's delta for the steps that run inside the start calls
    }
    // Shared ownership lets the test and a running routine hold the same value, so a SetValue here
    // is seen by the routine.
    static std::shared_ptr<Utilities::Reference<float>> Ref(float v) {
        return std::make_shared<Utilities::Reference<float>>(v);
    }
    static constexpr float dt = 0.1f;
};

// A wait object the test switches off by hand.
struct CoroutineUtilsTestGate : engine::CustomYieldInstruction {
    bool open = false;
    // Counts the calls to keepWaiting, which shows when a routine first looks at the gate.
    int polls = 0;
    bool keepWaiting() override {
        ++polls;
        return !open;
    }
};

TEST_F(CoroutineUtilsTest, RunnerIsCreatedOnceAndSurvivesASceneLoad) {
    CoroutineHandler* runner = CU::CoroutineHandler();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject()->name(), "Coroutine Handler");
    // Only the component is hidden; its object keeps the default flags.
    EXPECT_EQ(runner->hideFlags(), engine::HideFlags::HideInHierarchy);
    EXPECT_EQ(runner->gameObject()->hideFlags(), engine::HideFlags::None);
    EXPECT_EQ(CU::CoroutineHandler(), runner);

    int ticks = 0;
    // An empty instruction waits one frame, so this ticks once in the call and once in each of the
    // three frames after the load: 4.
    CU::Start(CU::LoopExecute([&] { ++ticks; }, YieldInstruction{}));
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(R"({"objects": []})"), "next", 1,
                                                            engine::LoadSceneMode::Single, error));
    Step(3, dt);
    EXPECT_EQ(CU::CoroutineHandler(), runner);
    EXPECT_EQ(world->FindObjectsOfType<CoroutineHandler>().size(), 1u);
    EXPECT_EQ(ticks, 4) << "a routine on the runner keeps running across the load";

    // `runner` must not be used after this. The test counts the handlers instead of comparing the
    // two pointers, as a new object could get the old address.
    engine::Object::DestroyImmediate(runner->gameObject());
    CoroutineHandler* next = CU::CoroutineHandler();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(world->FindObjectsOfType<CoroutineHandler>().size(), 1u);
}

TEST_F(CoroutineUtilsTest, DelaysThatNeedNoWaitRunInsideTheStartCall) {
    int runs = 0;
    auto count = [&] { ++runs; };
    // Five ways to need no wait: zero time, negative time, a stop test that is true at once, zero
    // frames and a zero fixed delay. No frame is stepped before the count is read.
    CU::Start(CU::Delay(0, count));
    CU::Start(CU::Delay(-1, count, Ref(1)));
    CU::Start(CU::Delay(1, Ref(1), count, [](float) { return true; }));
    CU::Start(CU::WaitForFrames(count, 0));
    CU::Start(CU::FixedlyUpdatedDelay(0, count));
    EXPECT_EQ(runs, 5);
}

TEST_F(CoroutineUtilsTest, MultipliedDelayFollowsItsLiveMultiplier) {
    // Held at 0 for a while, then twice as fast: one second of delay in 0.5 s of frames after the hold.
    auto multiplier = Ref(0);
    bool done = false;
    CU::Start(CU::Delay(1, [&] { done = true; }, multiplier));
    RunFor(2, dt);
    EXPECT_FALSE(done);
    multiplier->SetValue(2);
    // At twice the speed a frame counts 0.2 s, so four frames make 0.8 of the 1 s delay. The fifth
    // reaches 1.0, and a sixth is allowed.
    Step(4, dt);
    EXPECT_FALSE(done);
    Step(2, dt);
    EXPECT_TRUE(done);
}

TEST_F(CoroutineUtilsTest, DelayWithStopTestCapsAtItsTimeAndStillRunsTheAction) {
    std::vector<float> seen;
    bool done = false;
    CU::Start(CU::Delay(0.25f, Ref(1), [&] { done = true; }, [&](float t) {
        seen.push_back(t);
        return false;
    }));
    // The test sees 0.1 inside the call, then 0.2 and a capped 0.25 on the next two frames; the
    // third frame runs the action.
    Step(3, dt);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.back(), 0.25f) << "t is capped at the delay's time";
    EXPECT_TRUE(done) << "runs on the frame after t reached the time";
}

TEST_F(CoroutineUtilsTest, LerpFloatReportsInsideTheCallReachesBAndCallsBackAFrameLater) {
    std::vector<float> values;
    bool called = false;
    CU::Start(CU::LerpFloat(0, 10, 1, [&](float v) { values.push_back(v); }, [&] { called = true; }));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 1, 1e-5f);
    // The call itself covered 0.1 s, so nine more frames reach the end of the second. The callback
    // waits for one more.
    Step(9, dt);
    EXPECT_NEAR(values.back(), 10, 1e-4f);
    EXPECT_FALSE(called);
    Step(1, dt);
    EXPECT_TRUE(called);

    values.clear();
    called = false;
    // With zero time the end value is reported once and the callback is never run, so a caller
    // can't rely on it for cleanup.
    CU::Start(CU::LerpFloat(0, 10, 0, [&](float v) { values.push_back(v); }, [&] { called = true; }));
    RunFor(1, dt);
    EXPECT_EQ(values, std::vector<float>{10});
    EXPECT_FALSE(called);
}

TEST_F(CoroutineUtilsTest, LerpFloatClampsAnOvershootingCurveAndKeepsItsOwnCopy) {
    std::vector<float> values;
    // The curve peaks at 2 halfway. Going from 1 down to 0, an unclamped lerp would reach 1 - 2 =
    // -1 there.
    auto curve = std::make_unique<engine::AnimationCurve>(std::initializer_list<engine::Keyframe>{{0, 0}, {0.5f, 2}, {1, 1}});
    engine::Routine r = CU::LerpFloat10(1, curve.get(), [&](float v) { values.push_back(v); });
    // The curve is gone before the routine is started, so the routine must have copied it when it
    // was created.
    curve.reset();
    CU::Start(std::move(r));
    RunFor(1, dt);
    for (float v : values) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_NEAR(values.back(), 0, 1e-5f);
}

TEST_F(CoroutineUtilsTest, LerpIntoAReferenceRaisesItsEventEveryStep) {
    auto value = Ref(2);
    int changes = 0;
    value->AddValueChanged([&] { ++changes; });
    CU::Start(CU::LerpFloat(value, 4, 0.5f));
    // One step in the call: a fifth of the way from 2 to 4 is 2.4. Four frames do the rest, which
    // makes 5 changes; the remaining frames of the run write nothing.
    EXPECT_NEAR(value->Value(), 2.4f, 1e-5f);
    RunFor(1, dt);
    EXPECT_NEAR(value->Value(), 4, 1e-5f);
    EXPECT_EQ(changes, 5);

    // Unlike the callback form, which reports the end value for zero time, this form leaves the
    // value alone.
    CU::Start(CU::LerpFloat(value, 0, 0));
    EXPECT_EQ(changes, 5) << "no time: nothing written";
}

TEST_F(CoroutineUtilsTest, LoopFormsTestBeforeOrAfterTheirAction) {
    int actions = 0, finals = 0;
    // This form acts first and tests afterwards, so the action runs once even though the test is
    // true from the start. The form with an instruction tests first and goes straight to its final
    // action.
    CU::Start(CU::LoopExecute([&] { ++actions; }, [] { return true; }));
    EXPECT_EQ(actions, 1);
    CU::Start(CU::LoopExecute([&] { ++actions; }, YieldInstruction{}, [] { return true; }, [&] { ++finals; }));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(finals, 1);
}

TEST_F(CoroutineUtilsTest, LoopsWithPeriods) {
    int fixedPeriod = 0, delayed = 0, live = 0;
    auto period = Ref(0.2f);
    CU::Start(CU::LoopExecute([&] { ++fixedPeriod; }, 0.2f));
    // The period comes before the initial delay: 0.2 s between calls, the first after 0.5 s.
    CU::Start(CU::LoopExecute([&] { ++delayed; }, 0.2f, 0.5f));
    CU::Start(CU::LoopExecute([&] { ++live; }, period));
    EXPECT_EQ(fixedPeriod, 1);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(live, 1);
    // The first 0.2 s wait was already made inside Start, so the new period applies from the
    // second wait on.
    period->SetValue(0.5f);  // read when the next wait is made
    Step(10, dt);
    EXPECT_EQ(fixedPeriod, 6);
    EXPECT_EQ(delayed, 3);  // at 0.5, 0.7, 0.9
    EXPECT_EQ(live, 3);     // at 0, 0.2, 0.7
}

TEST_F(CoroutineUtilsTest, StopTestLoopsEndWithTheirFinalAction) {
    int passes = 0;
    bool done = false;
    CU::Start(CU::LoopExecute([&] { ++passes; }, 0.1f, [&] { return passes == 3; }, [&] { done = true; }));
    // Pass 1 runs in the call, passes 2 and 3 in these frames. The final action comes one period
    // after the last pass, not along with it.
    Step(2, dt);
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(done);
    Step(1, dt);
    EXPECT_TRUE(done);

    int frames = 0;
    done = false;
    // Here the action's own result ends the loop, and the final action runs in the same frame as
    // the third call.
    CU::Start(CU::LoopExecute([&] { return ++frames == 3; }, [&] { done = true; }));
    Step(2, dt);
    EXPECT_TRUE(done);
}

TEST_F(CoroutineUtilsTest, WaitsForFramesAndForWaitObjects) {
    bool framesDone = false, after = false, callback = false;
    CU::Start(CU::WaitForFrames([&] { framesDone = true; }, 3));
    auto gate = std::make_shared<CoroutineUtilsTestGate>();
    CU::Start(CU::ExecuteAfter([&] { after = true; }, gate));
    CU::Callback(gate, [&] { callback = true; });
    // The count covers both routines, so it also shows that ExecuteAfter has not polled the gate
    // by this point.
    EXPECT_EQ(gate->polls, 1) << "Callback tests once inside the call";
    Step(2, dt);
    EXPECT_FALSE(framesDone);
    Step(1, dt);
    EXPECT_TRUE(framesDone);
    EXPECT_FALSE(after);
    gate->open = true;
    Step(1, dt);
    EXPECT_TRUE(after);
    EXPECT_TRUE(callback);
}

TEST_F(CoroutineUtilsTest, FixedDelayCountsPhysicsSteps) {
    bool done = false;
    CU::Start(CU::FixedlyUpdatedDelay(0.1f, [&] { done = true; }));
    // The first step counts the frame's delta (0.1) inside the call; the action follows the next physics step.
    EXPECT_FALSE(done);
    Step(1, 0.02f);
    EXPECT_TRUE(done);
}

TEST_F(CoroutineUtilsTest, StoppedDelayNeverRunsAndStopHelpersAcceptEmptyHandles) {
    bool ran = false;
    engine::Coroutine handle = CU::Start(CU::Delay(0.5f, [&] { ran = true; }));
    CU::Stop(handle);
    // An empty handle is accepted and does nothing, so callers need no check of their own.
    CU::Stop({});
    CU::StopCoroutine({});
    RunFor(1, dt);
    EXPECT_FALSE(ran);

    CoroutineHandler* runner = CU::CoroutineHandler();
    handle = CU::Start(CU::Delay(0.5f, [&] { ran = true; }));
    // Given a variable, this form also resets it, so a stale handle can't be stopped twice.
    // Temporaries go to a form that has nothing to clear, and there a null host is accepted too.
    CU::StopCoroutineIfRunning(runner, handle);
    EXPECT_FALSE(handle.Task()) << "the variable form clears the handle";
    engine::Coroutine empty;
    CU::StopCoroutineIfRunning(runner, empty);
    CU::StopCoroutineIfRunning(nullptr, engine::Coroutine{});
    RunFor(1, dt);
    EXPECT_FALSE(ran);
}

TEST_F(CoroutineUtilsTest, MissingRequiredActionEndsTheRoutineWithOneError) {
    // TearDown fails a test for logged callback exceptions unless this is set.
    expectCallbackErrors = true;
    CU::Start(CU::LerpFloat(0, 1, 1, CU::Predicate{}));
    CU::Start(CU::LoopExecute(CU::Action{}, 0.1f));
    CU::Start(CU::Delay(1, CU::Action{}, CU::FloatReference{}));
    // The errors are logged inside the Start calls, one per routine; the second count shows that
    // the ended routines don't run again.
    EXPECT_EQ(log.Count("is missing"), 3);
    RunFor(1, dt);
    EXPECT_EQ(log.Count("is missing"), 3);
}

TEST_F(CoroutineUtilsTest, MaterialLerpCompoundsTowardsTheDestination) {
    auto* renderer = Make("Cube")->AddComponent<engine::MeshRenderer>();
    renderer->material()->SetColor(engine::Color(0, 0, 0, 1));
    renderer->material()->SetFloat("_Glow", 0);
    engine::Material target;
    target.SetColor(engine::Color(1, 1, 1, 1));
    target.SetFloat("_Glow", 8);
    // A flat curve moves each step halfway from the current value, not from the starting one: red
    // goes 0, 0.5, 0.75 and _Glow 0, 4, 6. Measured from the start, it would stay at 0.5.
    const engine::AnimationCurve half({{0, 0.5f}, {1, 0.5f}});
    CU::Start(CoroutineExtensions::MaterialLerp(renderer, 0.2f, half, &target));
    EXPECT_NEAR(renderer->material()->color().r, 0.5f, 1e-5f);
    Step(3, dt);
    EXPECT_NEAR(renderer->material()->color().r, 0.75f, 1e-5f);
    EXPECT_NEAR(renderer->material()->GetFloat("_Glow"), 6, 1e-4f);
}

// ---------------------------------------------------------------- animator utilities

// Pulls the trigger from inside a frame, as game code does.
struct AnimatorUtilsTestDoor : engine::Behaviour {
    std::shared_ptr<AnimationOperation> op;
    void Update() override {
        // The null check keeps this to one trigger, however many frames the test steps.
        if (!op) op = AnimatorUtils::AnimateTrigger(GetComponent<engine::Animator>(), "Open");
    }
};
ISLE_TYPE(AnimatorUtilsTestDoor) { type.Base<engine::Behaviour>(); }

class AnimatorUtilsTest : public CoroutineUtilsTest {
protected:
    void SetUp() override {
        CoroutineUtilsTest::SetUp();
        engine::AssetDatabase::SetContentRoot(data.path());
        std::filesystem::create_directories(data.path() / "animators");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads it. The state "Opening" and its clip "DoorOpen" have
        // different names so that a lookup by the wrong one is noticed.
        std::ofstream(data.path() / "animators" / "door.json") << R"({"type": "AnimatorController", "fields": {
          "parameters": [{"name": "Open", "type": "Trigger"}],
          "defaultState": "Idle",
          "states": [{"name": "Idle", "length": 1.0}, {"name": "Opening", "clip": "DoorOpen", "length": 0.5, "loop": false},
                     {"name": "Blink", "length": 0.05}],
          "transitions": [{"from": "Idle", "to": "Opening", "duration": 0,
                           "conditions": [{"parameter": "Open", "mode": "If"}]}]}})";
        animator = Make("Door")->AddComponent<engine::Animator>();
        animator->SetController(engine::AssetDatabase::Load<engine::AnimatorController>("animators/door.json"));
    }
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorUtilsTest, AnimationLengthByClipName) {
    EXPECT_FLOAT_EQ(AnimatorUtils::GetAnimationLength(animator, "DoorOpen"), 0.5f);
    // An empty name gives length 0, while an unknown one throws, as the next check shows with a
    // state's name.
    EXPECT_FLOAT_EQ(AnimatorUtils::GetAnimationLength(animator, ""), 0.0f);
    EXPECT_THROW(AnimatorUtils::GetAnimationLength(animator, "Opening"), std::logic_error) << "clip names, not states";
}

TEST_F(AnimatorUtilsTest, TriggerWaitsUntilTheStateHasPlayed) {
    auto* door = animator->gameObject()->AddComponent<AnimatorUtilsTestDoor>();
    // The door's first Update pulls the trigger in this frame and creates `op`, which is null
    // before it.
    Step(1, dt);
    ASSERT_TRUE(door->op);
    bool resumed = false;
    CU::Start(CU::ExecuteAfter([&] { resumed = true; }, door->op));
    EXPECT_TRUE(door->op->keepWaiting());
    Step(4, dt);  // the state (0.5 s) is read on the next frame, then 0.4 s more
    EXPECT_TRUE(door->op->keepWaiting());
    EXPECT_FALSE(resumed);
    // The fifth 0.1 s frame completes the 0.5 s state, and the routine waiting on `op` resumes in
    // that same frame.
    Step(1, dt);
    EXPECT_FALSE(door->op->keepWaiting());
    EXPECT_TRUE(resumed);
}

TEST_F(AnimatorUtilsTest, StateShorterThanAFrameEndsTheWaitAtOnce) {
    // Blink lasts 0.05 s, less than one 0.1 s frame. The controller has no "Missing" parameter, so
    // no transition leads away from Blink and its length is the one being waited for.
    animator->Play("Blink");
    auto op = AnimatorUtils::AnimateTrigger(animator, engine::Animator::StringToHash("Missing"));
    Step(1, dt);
    EXPECT_FALSE(op->keepWaiting()) << "a delay that ends inside its start call must not leave the wait set";
}

}  // namespace toolkit_test
