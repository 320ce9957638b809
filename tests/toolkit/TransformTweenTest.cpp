#include <memory>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldFixture.h"
#include "toolkit/TransformUtils.h"

namespace toolkit_test {

class TransformTween : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Step(1, dt);  // a frame's delta for the steps that run inside the start calls
    }
    engine::Transform* T() { return Make("Target")->transform(); }
    static engine::AnimationCurve Curve(std::initializer_list<engine::Keyframe> keys) { return engine::AnimationCurve(keys); }
    static constexpr float dt = 1.0f / 60;
};

TEST_F(TransformTween, SecondScaleTweenStopsTheFirstAndStartsWhereItLeft) {
    auto* t = T();
    bool firstDone = false;
    TransformUtils::MoveScale(t, {3, 3, 3}, 1.0f, [&] { firstDone = true; });
    const engine::Vector3 afterFirstStep = t->localScale();
    EXPECT_GT(afterFirstStep.x, 1.0f);
    TransformUtils::MoveScale(t, {1, 1, 1}, 0.5f);
    RunFor(2.0f);
    EXPECT_FALSE(firstDone);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-5f);
}

TEST_F(TransformTween, ZeroTimeForms) {
    auto* t = T();
    TransformUtils::MovePosition(t, {1, 2, 3});
    EXPECT_EQ(t->position(), engine::Vector3(1, 2, 3));
    int calls = 0;
    TransformUtils::MovePosition(t, {4, 5, 6}, 0, [&] { ++calls; });
    EXPECT_EQ(t->position(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(calls, 1);
    TransformUtils::MoveScale(t, {9, 9, 9}, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(t->localScale(), engine::Vector3::one());  // untouched
}

TEST_F(TransformTween, HalfwayCurvePositionEndsOnTargetButAxisEndsHalfway) {
    const auto half = Curve({{0, 0}, {1, 0.5f}});
    auto* a = T();
    auto* b = T();
    TransformUtils::MovePosition(a, {10, 0, 0}, 1.0f, {}, {}, &half);
    TransformUtils::MovePositionAxis(b, 0, 10, 1.0f, false, {}, &half);
    RunFor(1.5f, dt);
    EXPECT_NEAR(a->position().x, 10, 1e-4f);
    EXPECT_NEAR(b->position().x, 5, 1e-3f);
}

TEST_F(TransformTween, ChannelsRunSideBySide) {
    auto* t = T();
    TransformUtils::MovePosition(t, {0, 0, 10}, 1.0f);
    TransformUtils::MovePositionAxis(t, 0, 4, 1.0f);
    TransformUtils::MoveScale(t, {2, 2, 2}, 1.0f);
    TransformUtils::StopAllPositionCoroutines(t);
    const engine::Vector3 stopped = t->position();
    RunFor(1.5f);
    EXPECT_EQ(t->position(), stopped);
    EXPECT_NEAR(t->localScale().x, 2, 1e-4f);
}

// Rotation tweens end exactly on the target, in world or local space, and a second one on the
// channel stops the first.
TEST_F(TransformTween, RotationTweensEndOnTheTarget) {
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    auto* world = T();
    TransformUtils::MoveRotation(world, turn, 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(engine::Quaternion::Angle(world->rotation(), turn), 45, 2) << "halfway";
    RunFor(0.6f);
    EXPECT_NEAR(engine::Quaternion::Angle(world->rotation(), turn), 0, 1e-3f);

    auto* parent = T();
    parent->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    auto* local = T();
    local->SetParent(parent);
    bool done = false;
    TransformUtils::MoveRotation(local, engine::Quaternion::Euler(0, 45, 0), 2.0f, true, [&] { done = true; });
    RunFor(0.5f);
    TransformUtils::MoveRotation(local, turn, 0.5f, true);
    RunFor(1.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(local->localRotation(), turn), 0, 1e-3f);
    EXPECT_FALSE(done) << "the stopped tween never calls back";
}

// The spherical path keeps to the arc about the origin; the linear one cuts the chord.
TEST_F(TransformTween, SphericalPathFollowsTheArc) {
    const struct {
        LerpType type;
        float midLength;
    } cases[] = {{LerpType::Linear, 7.0711f}, {LerpType::Spherical, 10.0f}};
    for (const auto& c : cases) {
        auto* t = T();
        t->SetPosition({10, 0, 0});
        TransformUtils::StartActiveCoroutine(
            t, TransformUtils::MovePositionIEnumerator(t, false, {0, 0, 10}, 1.0f, {}, c.type, nullptr, false, {}),
            CoroutineType::Position);
        RunFor(0.5f - dt);  // the first step ran inside the start
        EXPECT_NEAR(t->position().magnitude(), c.midLength, 0.05f) << static_cast<int>(c.type);
        EXPECT_NEAR(t->position().x, t->position().z, 0.05f);
        RunFor(1.0f);
        EXPECT_NEAR(engine::Vector3::Distance(t->position(), {0, 0, 10}), 0, 1e-3f);
    }
}

// A turn about a pivot: the distance to the pivot stays and the turned angle reaches the asked one
// (give or take the last frame's step); no angle or no time does nothing.
TEST_F(TransformTween, RotateAroundAPivot) {
    auto* t = T();
    t->SetPosition({7, 0, 0});
    const engine::Vector3 pivot{2, 0, 0};
    TransformUtils::RotateAround(t, pivot, engine::Vector3::up(), 90, 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(engine::Vector3::Distance(t->position(), pivot), 5, 1e-3f);
    RunFor(1.0f);
    EXPECT_NEAR(engine::Vector3::Distance(t->position(), pivot), 5, 1e-3f);
    const engine::Vector3 turned = t->position() - pivot;
    EXPECT_NEAR(engine::Vector3::Angle({1, 0, 0}, turned), 90, 1.6f);
    EXPECT_NEAR(turned.z, -5, 0.15f) << "a positive turn about up takes +x towards -z";
    EXPECT_NEAR(engine::Quaternion::Angle(t->rotation(), engine::Quaternion::Euler(0, 90, 0)), 0, 1.6f);

    auto* still = T();
    still->SetPosition({7, 0, 0});
    TransformUtils::RotateAround(still, pivot, engine::Vector3::up(), 0, 1.0f);
    TransformUtils::RotateAround(still, pivot, engine::Vector3::up(), -30, 1.0f);
    RunFor(1.0f);
    EXPECT_EQ(still->position(), engine::Vector3(7, 0, 0));
    EXPECT_THROW(TransformUtils::RotateAround(still, pivot, engine::Vector3::up(), 90, 0), std::invalid_argument);
}

// The rigid-body axis tween moves only after physics steps, in step lengths, and calls back right
// after its last move.
TEST_F(TransformTween, RigidbodyAxisTweenMovesOnPhysicsSteps) {
    auto* o = Make("Body");
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    o->transform()->SetPosition({1, 0, 2});
    int calls = 0;
    TransformUtils::MovePositionAxis(body, 1, 4, 0.2f, [&] { ++calls; });
    EXPECT_EQ(body->position(), engine::Vector3(1, 0, 2)) << "nothing moves inside the start";
    Step(1, 0.02f);
    Step(1, 0.02f);
    EXPECT_NEAR(o->transform()->position().y, 0.4f, 0.05f) << "one tenth after the first step, moved on the second";
    Step(20, 0.02f);
    EXPECT_NEAR(o->transform()->position().y, 4, 1e-3f);
    EXPECT_NEAR(o->transform()->position().x, 1, 1e-5f);
    EXPECT_NEAR(o->transform()->position().z, 2, 1e-5f);
    EXPECT_EQ(calls, 1);
}

// A speed multiplier scales the tween's clock: twice as fast ends in half the time.
TEST_F(TransformTween, SpeedMultiplierScalesTheClock) {
    auto speed = std::make_shared<Utilities::Reference<float>>(2.0f);
    auto* fast = T();
    auto* plain = T();
    bool fastDone = false, plainDone = false;
    TransformUtils::MovePosition(fast, {10, 0, 0}, 1.0f, [&] { fastDone = true; }, speed);
    TransformUtils::MovePosition(plain, {10, 0, 0}, 1.0f, [&] { plainDone = true; });
    RunFor(0.55f);
    EXPECT_TRUE(fastDone);
    EXPECT_FALSE(plainDone);
    EXPECT_NEAR(plain->position().x, 5.6f, 0.3f);
    speed->SetValue(0.0f);  // a stopped clock holds the tween where it is
    auto* held = T();
    TransformUtils::MovePosition(held, {10, 0, 0}, 1.0f, {}, speed);
    RunFor(1.0f);
    EXPECT_EQ(held->position(), engine::Vector3::zero());
}

// A callback may start the next tween on its own transform and channel; that one runs to its end.
TEST_F(TransformTween, CallbackStartsTheNextTweenOnItsChannel) {
    auto* t = T();
    bool second = false;
    TransformUtils::MoveScale(t, {2, 2, 2}, 0.3f, [&] { TransformUtils::MoveScale(t, {3, 3, 3}, 0.3f, [&] { second = true; }); });
    TransformUtils::MovePosition(t, {0, 5, 0}, 0.3f, [&] { TransformUtils::MovePosition(t, {0, 0, 0}, 0.3f); });
    RunFor(1.0f);
    EXPECT_TRUE(second);
    EXPECT_NEAR(t->localScale().x, 3, 1e-4f);
    EXPECT_NEAR(t->position().y, 0, 1e-4f);
}

TEST_F(TransformTween, ScaleCurvesPopAndMirror) {
    auto* pop = T();
    TransformUtils::MoveScale(pop, {2, 2, 2}, 0.5f, Curve({{0, 0}, {0.5f, 1}, {1, 0}}));
    Step(15, dt);
    EXPECT_GT(pop->localScale().x, 1.5f);
    RunFor(1.0f);
    EXPECT_NEAR(pop->localScale().x, 1.0f, 1e-4f);

    // An ascending curve and a shrinking target: the mirrored curve, 1 - c(1 - u).
    auto* shrink = T();
    const auto ease = Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    TransformUtils::MoveScale(shrink, {0, 0, 0}, 1.0f, ease);
    const float u = dt;  // first step inside the call
    EXPECT_NEAR(shrink->localScale().x, 1 - (1 - ease.Evaluate(1 - u)), 1e-4f);
    EXPECT_THROW(TransformUtils::MoveScale(shrink, {1, 1, 1}, 1.0f, engine::AnimationCurve{}), std::logic_error);
}

TEST_F(TransformTween, ScaleRoutineOnACurveWithoutKeysIsRejected) {
    auto* t = T();
    const engine::AnimationCurve empty;
    EXPECT_THROW(TransformUtils::LerpScale(t, {2, 2, 2}, 1.0f, &empty, {}), std::logic_error);
    EXPECT_EQ(t->localScale(), engine::Vector3::one());
}

// An axis outside 0-2 ends at once: no move, no callback, and the tweens of the real axes run on.
TEST_F(TransformTween, BadAxisEndsWithoutAnyEffect) {
    for (const int bad : {-1, 3, 7}) {
        SCOPED_TRACE(bad);
        auto* t = T();
        TransformUtils::MovePositionAxis(t, 0, 4, 0.5f);
        TransformUtils::MovePositionAxis(t, 2, 6, 0.5f);
        bool called = false;
        const engine::Coroutine c = TransformUtils::MovePositionAxis(t, bad, 9, 0.5f, false, [&] { called = true; });
        EXPECT_FALSE(c.IsRunning());
        RunFor(1.0f);
        EXPECT_FALSE(called);
        EXPECT_NEAR(t->position().x, 4, 1e-4f);
        EXPECT_NEAR(t->position().y, 0, 1e-6f);
        EXPECT_NEAR(t->position().z, 6, 1e-4f);
    }
}

TEST_F(TransformTween, DestroyedTargetEndsWithoutCallback) {
    auto* t = T();
    bool done = false;
    TransformUtils::MoveScale(t, {2, 2, 2}, 1.0f, [&] { done = true; });
    engine::Object::DestroyImmediate(t->gameObject());
    RunFor(2.0f);
    EXPECT_FALSE(done);
}

TEST_F(TransformTween, StopOperations) {
    auto* t = T();
    const auto c = TransformUtils::MoveRotation(t, engine::Quaternion::Euler(0, 90, 0), 1.0f);
    TransformUtils::StopCoroutine(t, c);
    EXPECT_THROW(TransformUtils::StopCoroutine(t, c), std::logic_error);
    auto* child = T();
    child->SetParent(t);
    EXPECT_EQ(TransformUtils::FindRootParent(child), t);
    t->SetLocalScale({2, 2, 2});
    TransformUtils::SetLossyScale(child, {1, 1, 1});
    EXPECT_NEAR(child->localScale().x, 0.5f, 1e-6f);
}

}  // namespace toolkit_test
