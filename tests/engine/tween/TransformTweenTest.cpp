/*
 * Drives Transform objects through the TweenExt shortcuts and compares position, scale and
 * rotation at chosen times. The tests create an object with NewTransform or Make, start one or
 * more tweens on it and step the world in frames of 1/8 s. They also cover how tweens are tied to
 * their target: killed by target, killed when the target is destroyed and refused when it is null.
 * TweenPath is in addition tested alone, without a tween.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenSystem.h"
#include "support/WorldFixture.h"

namespace {

using engine::Ease;
using engine::Quaternion;
using engine::RotateMode;
using engine::Tween;
using engine::Vector3;
namespace TE = engine::TweenExt;

// 1/8 is exact in binary, so eight steps add up to exactly 1 s and a tween ends in the expected
// frame.
constexpr float kDt = 0.125f;

class TransformTweenTest : public testing_support::WorldFixture {
protected:
    engine::Transform* NewTransform() { return Make("Tweened")->transform(); }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTweenTest, DestroyedTargetKillsItsTweensWithoutTouchingIt) {
    // Runs once with the delayed Destroy and once with DestroyImmediate, as both must end the
    // tweens of the object.
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        auto* go = Make("Doomed");
        int killed = 0, completed = 0;
        auto move = TE::DOMove(go->transform(), Vector3(5, 0, 0), 1.0f)
                        .OnKill([&] { ++killed; })
                        .OnComplete([&] { ++completed; });
        auto scale = TE::DOScale(go->transform(), 2.0f, 1.0f);
        float other = 0.0f;
        // Two tweens side by side, one on the doomed object and one on a plain float. Losing the
        // first must not stop the second.
        auto seq = Tween::NewSequence();
        seq.Join(TE::DOMoveY(go->transform(), 3.0f, 0.5f))
            .Join(Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f));
        // 0.25 s in, before the shortest tween ends at 0.5 s, so all of them are still running
        // when the target goes away.
        Step(2, kDt);
        if (immediate)
            engine::Object::DestroyImmediate(go);
        else
            engine::Object::Destroy(go);
        if (!immediate) Step(1, kDt);  // the destroy happens at the end of this frame
        // OnKill has fired once, and the later check on `completed` shows that a lost target does
        // not count as completion.
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(scale.IsActive());
        EXPECT_TRUE(seq.IsActive());  // the sequence plays on without the dead child
        // One second is more than the sequence has left, so `other` reaches its end before the
        // local variable goes out of scope.
        Step(8, kDt);
        EXPECT_EQ(completed, 0);
        EXPECT_FLOAT_EQ(other, 1.0f);
    }
}

TEST_F(TransformTweenTest, KillByTarget) {
    auto* t = NewTransform();
    auto* u = NewTransform();
    TE::DOMove(t, Vector3::one(), 1.0f);
    TE::DORotate(t, Vector3(0, 90, 0), 1.0f);
    auto keep = TE::DOMove(u, Vector3::one(), 1.0f);
    auto custom = Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(t->gameObject());
    Step(1, kDt);
    // Counts the move and the rotation of t. The tween on u has another target and must survive.
    EXPECT_EQ(TE::DOKill(t), 2);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_TRUE(custom.IsActive());  // targets the object, not its transform
    // The true asks for completion before the kill. The returned 1 is the custom tween.
    EXPECT_EQ(Tween::Kill(t->gameObject(), true), 1);
    // Tweens that are already dead are not counted again.
    EXPECT_EQ(TE::DOKill(t), 0);
}

TEST_F(TransformTweenTest, MoveShortcuts) {
    auto* t = NewTransform();
    auto* child = NewTransform();
    child->SetParent(t, false);
    // Must write x alone. If it wrote back a whole position remembered from its start, the y added
    // in the loop below would be lost.
    TE::DOMoveX(t, 8.0f, 1.0f).SetEase(Ease::Linear);
    TE::DOLocalMove(child, Vector3(0, 0, 4), 1.0f).SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) {
        t->SetPosition(t->position() + Vector3(0, 1, 0));  // something else drives y
        Step(1, kDt);
    }
    // After 0.5 s x is half of 8, and y is the sum of the four outside moves of 1.
    ExpectNear(t->position(), Vector3(4, 4, 0));
    ExpectNear(child->localPosition(), Vector3(0, 0, 2));
    Step(4, kDt);
    ExpectNear(t->position(), Vector3(8, 4, 0));
    // The parent is not rotated, so the child's world position is (8, 4, 0) plus its local (0, 0,
    // 4).
    ExpectNear(child->position(), Vector3(8, 4, 4));
}

TEST_F(TransformTweenTest, ScaleShortcuts) {
    auto* t = NewTransform();
    TE::DOScale(t, 3.0f, 0.5f);
    Step(4, kDt);
    ExpectNear(t->localScale(), Vector3(3, 3, 3));
    // Starts from y = 3 and needs 0.5 s, while the zero-length scale below is over after the first
    // frame. The last word on y therefore belongs to this tween.
    TE::DOScaleY(t, 1.0f, 0.5f);
    TE::DOScale(t, Vector3(2, 3, 4), 0.0f);
    Step(4, kDt);
    ExpectNear(t->localScale(), Vector3(2, 1, 4));  // the y tween keeps driving y after the jump to (2, 3, 4)
}

TEST_F(TransformTweenTest, JumpRisesByItsPowerPerHop) {
    struct Case {
        int jumps;
        float peakAt;  // seconds
    };
    for (const Case c : {Case{1, 0.5f}, Case{2, 0.25f}}) {
        auto* t = NewTransform();
        TE::DOJump(t, Vector3(4, 1, 0), 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
        // Starts below any height that can occur, so the first sample is taken.
        float peak = -1.0f;
        float peakTime = 0.0f;
        for (int i = 1; i <= 8; ++i) {
            Step(1, kDt);
            // The straight line from the origin to (4, 1, 0) has y = x / 4. At 0.5 s of a single
            // jump x is 2 and the line is at 0.5, so y must be 2.5 for a rise of 2.
            const float above = t->position().y - t->position().x / 4.0f;  // height over the straight line
            // The strict comparison keeps the first of equal peaks. Two hops peak at 0.25 s and
            // 0.75 s, and 0.25 is expected.
            if (above > peak) {
                peak = above;
                peakTime = i * kDt;
            }
        }
        EXPECT_NEAR(peak, 2.0f, 1e-4f) << c.jumps;
        EXPECT_FLOAT_EQ(peakTime, c.peakAt);
        ExpectNear(t->position(), Vector3(4, 1, 0));
    }
}

TEST_F(TransformTweenTest, PathsPassThroughTheirWaypoints) {
    // Linear: equal legs, so each waypoint falls at an equal fraction.
    const engine::TweenPath line(Vector3::zero(), {Vector3(2, 0, 0), Vector3(2, 2, 0), Vector3(0, 2, 0)},
                                 engine::PathType::Linear, 10);
    EXPECT_FLOAT_EQ(line.length(), 6.0f);
    ExpectNear(line.PointAt(1.0f / 3.0f), Vector3(2, 0, 0));
    // Half of the length 6 is 3: the first leg uses 2, which leaves 1 of the second leg, from (2,
    // 0, 0) up to (2, 1, 0).
    ExpectNear(line.PointAt(0.5f), Vector3(2, 1, 0));
    ExpectNear(line.PointAt(2.0f / 3.0f), Vector3(2, 2, 0));
    ExpectNear(line.PointAt(1.0f), Vector3(0, 2, 0));

    // Cubic Bezier, groups of (waypoint, control near the previous point, control near the waypoint); the
    // second curve mirrors the first, so the shared waypoint sits half way.
    const engine::TweenPath curve(Vector3::zero(),
                                  {Vector3(2, 0, 0), Vector3(0, 1, 0), Vector3(2, 1, 0), Vector3(4, 0, 0),
                                   Vector3(2, -1, 0), Vector3(4, -1, 0)},
                                  engine::PathType::CubicBezier, 10);
    ExpectNear(curve.PointAt(0.5f), Vector3(2, 0, 0), 1e-3f);
    ExpectNear(curve.PointAt(1.0f), Vector3(4, 0, 0));
    float top = 0.0f;
    for (int i = 0; i <= 200; ++i) top = std::max(top, curve.PointAt(i / 200.0f).y);
    // The first curve has the heights 0, 1, 1, 0, which gives 3t(1 - t) and a top of 0.75 at t =
    // 0.5. The samples need not hit that point exactly, hence the wider tolerance.
    EXPECT_NEAR(top, 0.75f, 2e-3f);  // the first curve's middle

    auto* t = NewTransform();
    t->SetPosition(Vector3(0, 0, 0));
    // The current position is the start of the path, so the legs are 2 along x and 2 along z. A
    // quarter of the time covers 1 unit. The object faces a point further along the path, which at
    // this moment is still on the x leg.
    TE::DOPath(t, {Vector3(2, 0, 0), Vector3(2, 0, 2)}, 1.0f, {.type = engine::PathType::Linear, .lookAhead = 0.05f})
        .SetEase(Ease::Linear);
    Step(2, kDt);
    ExpectNear(t->position(), Vector3(1, 0, 0));
    ExpectNear(t->forward(), Vector3(1, 0, 0), 1e-3f);
    Step(6, kDt);
    ExpectNear(t->position(), Vector3(2, 0, 2));
    ExpectNear(t->forward(), Vector3(0, 0, 1), 1e-3f);  // keeps the last heading at the end
}

TEST_F(TransformTweenTest, RotateModes) {
    struct Case {
        const char* name;
        RotateMode mode;
        Vector3 start, value;
        Quaternion mid, end;
    };
    const Quaternion y90 = Quaternion::Euler(0, 90, 0);
    // From 0 to 270 the short way is -90, so half way is -45, whereas spinning through gives 135.
    // Half of 720 is one full turn, which looks like no turn at all. A world axis turn multiplies
    // on the left of the start rotation, a local one on the right.
    const Case cases[] = {
        {"fast takes the short way", RotateMode::Fast, {}, {0, 270, 0}, Quaternion::Euler(0, -45, 0),
         Quaternion::Euler(0, 270, 0)},
        {"beyond 360 spins through", RotateMode::FastBeyond360, {}, {0, 270, 0}, Quaternion::Euler(0, 135, 0),
         Quaternion::Euler(0, 270, 0)},
        {"beyond 360 full turns", RotateMode::FastBeyond360, {}, {0, 720, 0}, Quaternion::identity(),
         Quaternion::identity()},
        {"world axis add", RotateMode::WorldAxisAdd, {0, 90, 0}, {90, 0, 0}, Quaternion::Euler(45, 0, 0) * y90,
         Quaternion::Euler(90, 0, 0) * y90},
        {"local axis add", RotateMode::LocalAxisAdd, {0, 90, 0}, {90, 0, 0}, y90 * Quaternion::Euler(45, 0, 0),
         Quaternion::Euler(90, 90, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = NewTransform();
        t->SetEulerAngles(c.start);
        TE::DORotate(t, c.value, 1.0f, c.mode).SetEase(Ease::Linear);
        Step(4, kDt);
        // Compares the angle between two rotations instead of Euler numbers, as 270 and -90 about
        // y are the same turn.
        EXPECT_LT(Quaternion::Angle(t->rotation(), c.mid), 0.05f);
        Step(4, kDt);
        EXPECT_LT(Quaternion::Angle(t->rotation(), c.end), 0.05f);
    }

    // Local rotation under a turned parent; look-at faces the point.
    auto* parent = NewTransform();
    parent->SetEulerAngles(Vector3(0, 90, 0));
    auto* cap = NewTransform();
    cap->SetParent(parent, false);
    TE::DOLocalRotate(cap, Vector3(-120, 0, 0), 0.5f);
    auto* looker = NewTransform();
    TE::DOLookAt(looker, Vector3(-3, 0, 0), 0.5f);
    Step(4, kDt);
    // Reads the local rotation, because the parent's 90 degrees about y are part of the world
    // rotation.
    EXPECT_LT(Quaternion::Angle(cap->localRotation(), Quaternion::Euler(-120, 0, 0)), 0.05f);
    // The looker has to end up facing along -x, which is (-3, 0, 0) scaled to length 1.
    ExpectNear(looker->forward(), Vector3(-1, 0, 0), 1e-3f);
}

TEST_F(TransformTweenTest, NullTransformGivesAnInactiveHandle) {
    auto h = TE::DOMove(nullptr, Vector3::one(), 1.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.Contains("needs a transform"));
    // Chained calls on an inactive handle must do nothing and must not crash, so callers need no
    // check after a refused tween.
    h.SetEase(Ease::InBack).Kill();
}

}  // namespace
