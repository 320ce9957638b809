/*
 * Plays sequences of tweens, intervals and callbacks frame by frame and compares the values and
 * the order of events with exact expectations. Track builds child tweens that report their start
 * and end through Note, which stamps each entry with the current frame. Frames advances that
 * counter and the world together, so an entry such as "4:A done" means that A ended at 4 * 0.125 =
 * 0.5 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "support/WorldFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenHandle;

// Frames of 1/8 s keep every time exact.
constexpr float kDt = 0.125f;

class SequenceTest : public testing_support::WorldFixture {
protected:
    // The tween reads and writes v by reference, so v has to live as long as the tween; the tests
    // pass fixture members. The name is copied into the callbacks because the parameter is gone
    // when they run.
    TweenHandle Track(const std::string& name, float& v, float duration) {
        return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " done"); });
    }
    void Note(const std::string& what) { calls.push_back(std::to_string(frame) + ":" + what); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so notes made while frame n is played carry n.
            ++frame;
            Step(1, kDt);
        }
    }

    int frame = 0;
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, LayoutAndCallbackOrder) {
    auto seq = Tween::NewSequence();
    seq.Append(Track("A", a, 0.5f))          // 0 .. 0.5
        .AppendCallback([this] { Note("cb1"); })  // 0.5
        .Join(Track("B", b, 0.25f))          // 0.5 .. 0.75, joined to the callback's place
        .AppendInterval(0.25f)               // .. 1.0
        .Append(Track("C", c, 0.25f))        // 1.0 .. 1.25
        .Insert(0.25f, Track("D", d, 0.25f))  // 0.25 .. 0.5
        .InsertCallback(0.375f, [this] { Note("cb2"); })
        .OnComplete([this] { Note("seq done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    // Five frames reach 0.625 s: A ended at 0.5, B is 0.125 s into its 0.25 s and C has not begun.
    Frames(5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(5);
    // Several things meet in frame 4, at 0.5 s: the children that end there report first, then the
    // callback placed there, then the child that starts. The sequence's own completion comes after
    // that of its last child.
    EXPECT_EQ(calls, (std::vector<std::string>{"1:A start", "2:D start", "3:cb2", "4:A done", "4:D done", "4:cb1",
                                               "4:B start", "6:B done", "8:C start", "10:C done", "10:seq done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PrependShiftsWhatIsThere) {
    auto seq = Tween::NewSequence();
    // Each prepend pushes the existing content back by its own length. Y ends up at 0 to 0.25, the
    // gap at 0.25 to 0.5 and X at 0.5 to 0.75, which is why X starts in frame 4.
    seq.Append(Track("X", a, 0.25f)).PrependInterval(0.25f).Prepend(Track("Y", b, 0.25f));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    Frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"1:Y start", "2:Y done", "4:X start", "6:X done"}));
}

TEST_F(SequenceTest, RestartLoopsRewindChildren) {
    int steps = 0;
    auto seq = Tween::NewSequence();
    seq.Append(Track("A", a, 0.25f)).Append(Track("B", b, 0.25f)).SetLoops(2).OnStepComplete([&] { ++steps; });
    Frames(4);
    // Frame 4 lands exactly on the loop boundary at 0.5 s, and the boundary belongs to the new
    // loop.
    EXPECT_FLOAT_EQ(a, 0.0f);  // back at the start of loop two
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(3);
    // No loop follows the second one, so the children keep their end values instead of rewinding.
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "8:B done"), 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
    auto seq = Tween::NewSequence();
    seq.Append(Track("A", a, 0.25f)).Append(Track("B", b, 0.25f)).SetLoops(2, LoopType::Yoyo);
    Frames(5);  // 0.625: on the way back, a quarter into it
    // The way back runs the children in reverse order: B is half undone while A has not been
    // touched yet.
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CompleteRunsSkippedCallbacksAndKillReachesChildren) {
    int fired = 0;
    auto seq = Tween::NewSequence();
    seq.AppendInterval(1.0f).AppendCallback([&] { ++fired; }).Append(Track("A", a, 1.0f));
    Frames(1);
    // Only 0.125 s have been played. Complete jumps over the rest of the interval, yet the
    // callback behind it still fires once and A still gets its end value.
    seq.Complete();
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(a, 1.0f);

    int killed = 0;
    auto inner = Track("B", b, 1.0f).OnKill([&] { ++killed; });
    auto seq2 = Tween::NewSequence();
    seq2.Append(inner);
    Frames(2);
    seq2.Kill();
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(inner.IsActive());
    // Two frames are 0.25 s of a 1 s tween. Kill stops the child where it is and does not move it
    // to its end.
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(SequenceTest, RefusesStartedOrNestedTweens) {
    auto running = Track("A", a, 1.0f);
    Frames(1);
    auto seq = Tween::NewSequence();
    seq.Append(running);
    EXPECT_TRUE(log.Contains("cannot be added"));
    auto fresh = Track("B", b, 0.25f);
    seq.Append(fresh);
    auto other = Tween::NewSequence();
    // Cleared so that the next match proves a second refusal and not the first message again.
    log.Clear();
    other.Append(fresh);  // already in `seq`
    EXPECT_TRUE(log.Contains("cannot be added"));
    seq.Append(seq);  // itself
    // Only `fresh` was accepted. The running tween would have made this at least 1.0, and the
    // sequence itself would have added its own length.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f);
    fresh.Pause();  // controls belong to the sequence
    Frames(2);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, RestartPlaysCallbacksAgain) {
    int fired = 0;
    auto seq = Tween::NewSequence();
    seq.Append(Track("A", a, 0.25f)).AppendCallback([&] { ++fired; }).AppendInterval(0.5f);
    // 0.375 s is past the callback at 0.25 and before the end at 0.75, so the sequence is still
    // alive when it is restarted.
    Frames(3);
    EXPECT_EQ(fired, 1);
    seq.Restart();
    EXPECT_FLOAT_EQ(a, 0.0f);
    Frames(3);
    EXPECT_EQ(fired, 2);
}

TEST_F(SequenceTest, EmptySequenceCompletesOnFirstUpdate) {
    int done = 0;
    // The handle is dropped at once, so the tween system has to keep the sequence alive. Its
    // length is zero: the callback adds 1 and the completion adds 10 in the same update.
    Tween::NewSequence().AppendCallback([&] { ++done; }).OnComplete([&] { done += 10; });
    Frames(1);
    EXPECT_EQ(done, 11);
}

}  // namespace
