/*
 * Drives an animation state machine and a simple clip player by stepping the world, then reads the
 * current state, recorded event calls and log counts. The Animator tests share a controller that
 * SetUp writes to disk as JSON and loads as an asset. Parameters set on the animator pick the
 * transitions, and timed events reach a receiver on the same object by method name. The last
 * fixture tests Animation without a controller.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Records each event as text in the order of arrival, with its argument, so one comparison covers
// count, order and values.
struct AnimatorTestReceiver : Behaviour {
    std::vector<std::string> calls;
    void OnStep() { calls.push_back("step"); }
    void OnTagged(std::string tag) { calls.push_back("tag:" + tag); }
    void OnCount(int n) { calls.push_back("count:" + std::to_string(n)); }
};
// The names given here are the ones that the "function" entries in the controller refer to.
ISLE_TYPE(AnimatorTestReceiver) {
    type.Base<Behaviour>()
        .Method("OnStep", &AnimatorTestReceiver::OnStep)
        .Method("OnTagged", &AnimatorTestReceiver::OnTagged)
        .Method("OnCount", &AnimatorTestReceiver::OnCount);
}

// Times are in seconds. The last transition names a state that does not exist, on purpose, and
// shares its condition with the first one.
const char* kController = R"({"type": "AnimatorController", "fields": {
  "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Speed", "type": "Float", "default": 1},
                 {"name": "Hit", "type": "Trigger"}, {"name": "Mode", "type": "Int"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "events": [{"time": 0.5, "function": "OnStep"}]},
    {"name": "Run", "length": 0.5, "speedParameter": "Speed",
     "events": [{"time": 0.0, "function": "OnTagged", "stringParameter": "left"},
                {"time": 0.25, "function": "OnCount", "intParameter": 2}]},
    {"name": "Attack", "length": 0.4, "loop": false},
    {"name": "Special", "length": 1.0}
  ],
  "transitions": [
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}]},
    {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Hit", "mode": "If"}]},
    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1},
    {"from": "Idle", "to": "Special", "conditions": [{"parameter": "Mode", "mode": "Equals", "threshold": 3},
                                                     {"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
    {"from": "Idle", "to": "Nowhere", "conditions": [{"parameter": "Run", "mode": "If"}]}
  ]}})";

class AnimatorTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The root must be set before Load, which is given a path relative to it.
        AssetDatabase::SetContentRoot(data.path());
        std::filesystem::create_directories(data.path() / "animators");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before it is loaded below.
        std::ofstream(data.path() / "animators" / "hero.json") << kController;
        auto* go = Make("Hero");
        receiver = go->AddComponent<AnimatorTestReceiver>();
        animator = go->AddComponent<Animator>();
        animator->SetController(AssetDatabase::Load<AnimatorController>("animators/hero.json"));
    }
    // Looks at the current state only; during a cross-fade the target is the next state instead.
    bool In(const char* state) { return animator->GetCurrentAnimatorStateInfo().IsName(state); }
    Animator* animator = nullptr;
    AnimatorTestReceiver* receiver = nullptr;
};

TEST_F(AnimatorTest, BrokenTransitionIsDroppedWithOneLine) {
    ASSERT_NE(animator->runtimeAnimatorController.get(), nullptr);
    EXPECT_EQ(log.Count("Nowhere"), 1);
    // Six transitions are listed, and the one to Nowhere is left out.
    EXPECT_EQ(animator->runtimeAnimatorController->transitions.size(), 5u);
}

TEST_F(AnimatorTest, TransitionsFollowParameters) {
    // The cases run in order on one animator, and each builds on the state and parameters left by
    // the one before. Moving or removing a row changes what the later rows start from.
    struct StepCase {
        const char* what;
        std::function<void(Animator&)> act;
        const char* expect;
    } steps[] = {
        {"starts in the default state", [](Animator&) {}, "Idle"},
        {"bool on", [](Animator& a) { a.SetBool("Run", true); }, "Run"},
        {"bool off", [](Animator& a) { a.SetBool("Run", false); }, "Idle"},
        {"int equals but float too low", [](Animator& a) { a.SetFloat("Speed", 0.2f); a.SetInteger("Mode", 3); }, "Idle"},
        {"both conditions", [](Animator& a) { a.SetFloat(Animator::StringToHash("Speed"), 1.0f); }, "Special"},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("Hit"); a.SetInteger("Mode", 0); }, "Attack"},
    };
    for (const auto& s : steps) {
        s.act(*animator);
        Step();
        EXPECT_TRUE(In(s.expect)) << s.what;
    }
    EXPECT_FALSE(animator->GetBool("Hit")) << "a trigger is used up by its transition";
    // Exit time: Attack (0.4 s) hands over to Idle with a 0.1 s cross-fade.
    RunFor(0.3f);
    // 0.3 s is still inside the 0.4 s attack. Another 0.15 s passes its end and lands in the fade,
    // which is over by about 0.5 s, before the last check at 0.6 s.
    EXPECT_TRUE(In("Attack"));
    RunFor(0.15f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Idle"));
    RunFor(0.15f);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, ResetTriggerAndUnknownNames) {
    animator->SetTrigger("Hit");
    animator->ResetTrigger("Hit");
    Step();
    EXPECT_TRUE(In("Idle"));
    animator->SetBool("Missing", true);
    animator->SetBool("Missing", true);
    // The message may identify the parameter by name or by hash, so both are counted. Setting it
    // twice must still give a single line.
    EXPECT_EQ(log.Count("Missing") + log.Count(std::to_string(Animator::StringToHash("Missing"))), 1);
    // An unknown state leaves the current one playing.
    animator->Play("NoSuchState");
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, SpeedParameterScalesTimeAndLength) {
    animator->SetFloat("Speed", 2.0f);
    // Without this the Run to Idle transition would fire, as its condition is that Run is off.
    animator->SetBool("Run", true);
    animator->Play("Run");
    Step(30, 1.0f / 60.0f);  // 0.5 s at double speed = two loops of 0.5 s
    const auto info = animator->GetCurrentAnimatorStateInfo();
    // Normalized time keeps counting across loops: 0.5 s * 2 / 0.5 s = 2. The reported length
    // shrinks with the speed, 0.5 / 2 = 0.25.
    EXPECT_NEAR(info.normalizedTime, 2.0f, 1e-3f);
    EXPECT_NEAR(info.length, 0.25f, 1e-5f);
    // The animator's own speed scales everything on top of the state's parameter, so zero holds
    // the time still.
    animator->speed = 0.0f;
    Step(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.0f, 1e-3f);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopWithArguments) {
    RunFor(2.2f, 0.05f);  // Idle loops: event at 0.5 s, 1.5 s
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"step", "step"}));
    receiver->calls.clear();
    animator->SetBool("Run", true);
    animator->Play("Run");
    // One long step passes both events, and they must be delivered in time order.
    Step(1, 0.3f);  // start event at 0 and the one at 0.25
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"tag:left", "count:2"}));
    receiver->calls.clear();
    // State time runs from 0.3 to 1.3, passing 0.5, 0.75, 1.0 and 1.25, which gives the four calls
    // below.
    Step(4, 0.25f);  // two more loops
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"tag:left", "count:2", "tag:left", "count:2"}));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedOnce) {
    Object::DestroyImmediate(receiver);
    // The event comes up at 0.5, 1.5 and 2.5 s, but only the first is logged.
    RunFor(3.0f, 0.1f);
    EXPECT_EQ(log.Count("OnStep"), 1);
}

class AnimatorClipPlayerTest : public testing_support::WorldFixture {};

TEST_F(AnimatorClipPlayerTest, PlaysNamedClipsAtTheirSpeedUntilTheEnd) {
    auto* go = Make("Pet");
    // Kept inactive while the clips are filled in, so that the first clip is there when activation
    // starts playback.
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    anim->clips = {{"Spawn", 1.0f, false}, {"Move", 0.5f, true}};
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Spawn")) << "plays the first clip automatically";
    ASSERT_TRUE(anim->Play("Move"));
    EXPECT_FALSE(anim->IsPlaying("Spawn"));
    anim->GetState("Move")->speed = 2.0f;
    // Move lasts 0.25 s at double speed, so it has to loop to be playing still. The clip length
    // stays 0.5, as the speed belongs to the state.
    RunFor(1.0f);
    EXPECT_TRUE(anim->IsPlaying("Move")) << "looping";
    EXPECT_FLOAT_EQ(anim->GetClipLength("Move"), 0.5f);
    anim->Play("Spawn");
    // Spawn is 1 s long and does not loop, so nothing is playing after 1.1 s.
    RunFor(1.1f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play("Idle"));
    EXPECT_EQ(log.Count("'Idle'"), 1);
}

}  // namespace
