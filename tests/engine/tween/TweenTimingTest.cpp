/*
 * Checks how a single tween runs through time: delays, loops, eases, callbacks, and the controls
 * that pause, move, finish or kill it. Most tests tween the fixture's `value` with FloatTween,
 * step the world in frames of 0.1 s and compare the value reached. Recorded adds callbacks that
 * write to `calls`, so that their order can be compared as a list. Handles are also used after
 * their tween has ended, when they must have no effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/WorldFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenHandle;

class TweenTimingTest : public testing_support::WorldFixture {
protected:
    // The tween reads its start through the getter, so whatever `value` holds at that moment is
    // where it begins. Both lambdas use the fixture through `this`.
    TweenHandle FloatTween(float end, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Records callbacks by name.
    TweenHandle Recorded(TweenHandle h) {
        return h.OnStart([this] { calls.push_back("start"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
    void TearDown() override {
        // The time scale is global and would slow down later tests, so it is reset before the base
        // class cleans up.
        engine::Time::SetTimeScale(1.0f);
        WorldFixture::TearDown();
    }

    float value = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(TweenTimingTest, DefaultsAreOutQuadOnUnscaledTime) {
    engine::Time::SetTimeScale(0.5f);
    float scaled = 0.0f;
    // Sets neither ease nor update time, so its result shows the defaults: OutQuad gives 0.75
    // after 0.5 s, and the halved time scale does not slow it.
    FloatTween(10.0f, 1.0f);
    Tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 10.0f, 1.0f)
        .SetUpdate(engine::UpdateTime::Scaled)
        .SetEase(Ease::Linear);
    Step(5, 0.1f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);   // OutQuad(0.5)
    EXPECT_NEAR(scaled, 2.5f, 1e-4f);  // a quarter of the way at half speed
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // One real second is 0.5 s of scaled time, so this tween is only half way when the other has
    // ended.
    EXPECT_NEAR(scaled, 5.0f, 1e-4f);
}

TEST_F(TweenTimingTest, ZeroOrNegativeDurationEndsOnFirstUpdate) {
    for (float d : {0.0f, -1.0f}) {
        value = 0.0f;
        calls.clear();
        auto h = Recorded(FloatTween(3.0f, d));
        EXPECT_EQ(value, 0.0f);  // nothing before the first update
        Step(1, 0.1f);
        EXPECT_EQ(value, 3.0f);
        EXPECT_FALSE(h.IsActive());
        // No time passes within the tween, yet every callback still runs once and in the usual
        // order.
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    }
}

TEST_F(TweenTimingTest, LoopValuesByType) {
    struct Case {
        LoopType type;
        int loops;
        float at05, at15, at25, end;
        int steps;
    };
    // Restart begins each loop at 0 again. Yoyo ends at 10 after an odd number of loops and back
    // at 0 after an even one. Incremental starts each loop where the last one ended, so it reads
    // 10 + 5 = 15 at 1.5 s and ends at 30.
    const Case cases[] = {
        {LoopType::Restart, 3, 5.0f, 5.0f, 5.0f, 10.0f, 3},
        {LoopType::Yoyo, 3, 5.0f, 5.0f, 5.0f, 10.0f, 3},
        {LoopType::Yoyo, 2, 5.0f, 5.0f, 0.0f, 0.0f, 2},
        {LoopType::Incremental, 3, 5.0f, 15.0f, 25.0f, 30.0f, 3},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        int steps = 0;
        FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        SCOPED_TRACE(static_cast<int>(c.type));
        std::vector<float> seen;
        for (int i = 0; i < 30; ++i) {
            Step(1, 0.1f);
            seen.push_back(value);
        }
        // Entry i is taken after (i + 1) * 0.1 s, so index 4 is 0.5 s, 14 is 1.5 s and 24 is 2.5
        // s.
        EXPECT_NEAR(seen[4], c.at05, 1e-3f);
        EXPECT_NEAR(seen[14], c.at15, 1e-3f);
        // With two loops the tween is over at 2 s, so there is no third loop to look at.
        if (c.loops > 2) {
            EXPECT_NEAR(seen[24], c.at25, 1e-3f);
        }
        EXPECT_NEAR(seen.back(), c.end, 1e-3f);
        EXPECT_EQ(steps, c.steps);
    }
    // Yoyo of two: the second loop runs backwards through the same values.
    value = 0.0f;
    FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Step(13, 0.1f);
    // 1.3 s is 0.3 s into the way back, which gives 10 - 3 = 7.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
}

TEST_F(TweenTimingTest, InfiniteLoopsRunUntilKilled) {
    auto h = FloatTween(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    RunFor(20.0f);
    EXPECT_TRUE(h.IsActive());
    // An endless tween has no total length, which is reported as -1.
    EXPECT_EQ(h.Duration(), -1.0f);
    h.Complete();  // no effect for ever-looping tweens
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimingTest, CallbackOrderOverATween) {
    auto h = Recorded(FloatTween(1.0f, 0.2f).SetLoops(2)).SetDelay(0.15f);
    h.OnUpdate([this] { calls.push_back("update"); });
    Step(1, 0.1f);
    EXPECT_TRUE(calls.empty());  // in its delay
    Step(5, 0.1f);
    // The tween's own time in frames 2 to 6 is 0.05, 0.15, 0.25, 0.35 and then its end at 0.4. In
    // the frame that crosses the loop boundary at 0.2 the step is reported before the update; in
    // the last frame the update comes before step, complete and kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "step", "update", "update", "update",
                                               "step", "complete", "kill"}));
}

TEST_F(TweenTimingTest, CompleteAndKill) {
    struct Case {
        const char* name;
        void (*act)(const TweenHandle&);
        float value;
        std::vector<std::string> calls;
    };
    // Complete and a completing Kill move the value to 8 and run the whole list. Complete(false)
    // also moves it but leaves out step and complete. A plain Kill leaves it at 8 * 0.5 = 4. The
    // kill callback runs in all four cases.
    const Case cases[] = {
        {"complete", [](const TweenHandle& h) { h.Complete(); }, 8.0f, {"start", "step", "complete", "kill"}},
        {"complete silently", [](const TweenHandle& h) { h.Complete(false); }, 8.0f, {"start", "kill"}},
        {"kill", [](const TweenHandle& h) { h.Kill(); }, 4.0f, {"start", "kill"}},
        {"kill completing", [](const TweenHandle& h) { h.Kill(true); }, 8.0f, {"start", "step", "complete", "kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        calls.clear();
        auto h = Recorded(FloatTween(8.0f, 1.0f).SetEase(Ease::Linear));
        Step(5, 0.1f);
        c.act(h);
        EXPECT_NEAR(value, c.value, 1e-4f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(h.IsActive());
        // A dead handle stays safe to use.
        h.Complete();
        h.Kill();
        h.Restart();
        h.SetLoops(3).OnComplete([this] { calls.push_back("late"); });
        Step(20, 0.1f);
        // Neither the controls nor the callback added as "late" may leave a trace after the
        // tween's death, even after 2 s of further frames.
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(h.Elapsed(), 0.0f);
    }
}

TEST_F(TweenTimingTest, StartValueIsTakenWhenTheDelayEnds) {
    // The start must be read at the end of the delay. Had it been read here, the tween would run
    // from 0 and give 5 at the check instead of 7.
    FloatTween(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(3, 0.1f);
    value = 4.0f;  // moved by someone else during the delay
    Step(7, 0.1f);  // half way through the tween
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.5f, 1e-3f);
}

TEST_F(TweenTimingTest, RelativeAndFrom) {
    value = 2.0f;
    // Relative means that 3 is added to the start value 2. The run is a little longer than the
    // tween, so rounding in the frame times cannot leave it unfinished.
    FloatTween(3.0f, 1.0f).SetRelative();
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    value = 2.0f;
    // From swaps the ends: the tween runs from the given 10 to the current 2, so half way is 6.
    FloatTween(10.0f, 1.0f).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(value, 10.0f);  // From applies its start at once
    Step(5, 0.1f);
    EXPECT_NEAR(value, 6.0f, 1e-3f);
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 2.0f);

    value = 2.0f;
    // With true the given value is an offset to the current one, so the start is 2 + 1 = 3.
    FloatTween(1.0f, 1.0f).From(true);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTimingTest, IntTweensRoundAndOtherTypesBlend) {
    int count = 0;
    engine::Color color = engine::Color::white();
    engine::Quaternion q = engine::Quaternion::identity();
    Tween::To<int>([&] { return count; }, [&](int v) { count = v; }, 5, 1.0f).SetEase(Ease::Linear);
    Tween::To<engine::Color>([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::red(), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To<engine::Quaternion>([&] { return q; }, [&](engine::Quaternion v) { q = v; },
                                  engine::Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    Step(3, 0.1f);
    EXPECT_EQ(count, 2);  // 1.5 rounds to even
    // Green falls from 1 in white to 0 in red, and 30 percent of the way leaves 0.7.
    EXPECT_NEAR(color.g, 0.7f, 1e-4f);
    // 30 percent of 90 degrees is 27.
    EXPECT_NEAR(engine::Quaternion::Angle(q, engine::Quaternion::Euler(0, 27, 0)), 0.0f, 0.05f);
}

TEST_F(TweenTimingTest, PausePlayGotoRestart) {
    auto h = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.1f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    Step(5, 0.1f);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    // Goto writes the value at once, without waiting for a frame, and does not resume a paused
    // tween.
    h.Goto(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Step(1, 0.1f);
    EXPECT_NEAR(value, 6.0f, 1e-3f);
    h.Restart();
    // Restart also applies the start value at once, and the tween goes on playing without a call
    // to Play.
    EXPECT_NEAR(value, 0.0f, 1e-3f);
    Step(3, 0.1f);
    EXPECT_NEAR(value, 3.0f, 1e-3f);
    int completed = 0;
    // Added while the tween is already running; the jump past the end below must still call it.
    h.OnComplete([&] { ++completed; });
    h.Goto(5.0f);  // past the end: completes
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimingTest, ChangeEndValueRestartsTowardsTheNewEnd) {
    auto h = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear);
    Step(5, 0.1f);
    // The true takes the current value 5 as the new start. The clock begins again at 0, so the
    // full second is available for the way to 0.
    h.ChangeEndValue(0.0f, true);
    EXPECT_NEAR(h.Elapsed(), 0.0f, 1e-6f);
    Step(5, 0.1f);
    EXPECT_NEAR(value, 2.5f, 1e-3f);  // half way from 5 back to 0
    h.ChangeEndValue(engine::Vector3::one());  // wrong type: logged, ignored
    EXPECT_TRUE(log.Contains("ChangeEndValue"));
    // The refused call must leave the tween running towards 0, which it reaches after the
    // remaining half second.
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTimingTest, DelayedCalls) {
    int fired = 0;
    Tween::DelayedCall(0.5f, [&] { ++fired; });
    auto cancelled = Tween::DelayedCall(0.5f, [&] { fired += 100; });
    // Without a delay the call still waits for the next update and does not fire inside
    // DelayedCall.
    Tween::DelayedCall(0.0f, [&] { fired += 10; });
    Step(1, 0.1f);
    EXPECT_EQ(fired, 10);
    // Killed at 0.1 s, ahead of its time at 0.5 s, so the 100 must not show up in any later sum.
    cancelled.Kill();
    Step(3, 0.1f);
    EXPECT_EQ(fired, 10);
    Step(1, 0.1f);
    EXPECT_EQ(fired, 11);
    // One more second shows that a delayed call fires once and does not repeat.
    Step(10, 0.1f);
    EXPECT_EQ(fired, 11);
}

TEST_F(TweenTimingTest, CallbacksMayStartAndKillTweens) {
    TweenHandle second;
    // The callback starts a tween while the system is in the middle of its update, so adding to
    // its tweens must not disturb that pass.
    auto first = FloatTween(1.0f, 0.1f).OnComplete([&] { second = FloatTween(5.0f, 0.2f).SetEase(Ease::Linear); });
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(second.IsActive());
    Step(1, 0.1f);  // the new tween starts on the next frame
    // From 1 to 5 in 0.2 s: one frame is half way. Had the tween already been advanced in the
    // frame that created it, the value would be 5 here.
    EXPECT_NEAR(value, 3.0f, 1e-3f);
    auto self = FloatTween(9.0f, 1.0f);
    // The lambda holds a copy of the handle, which refers to the same tween. The kill arrives
    // while that tween is being updated.
    self.OnUpdate([self] { self.Kill(); });
    Step(1, 0.1f);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTimingTest, CallbackExceptionIsContained) {
    expectCallbackErrors = true;
    FloatTween(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    // The second frame shows that the world keeps running after the exception of the first.
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The exception is counted by the world and does not leave Step, which would have ended the
    // test before this line.
    EXPECT_GE(world->callbackErrors(), 1);
}

}  // namespace
