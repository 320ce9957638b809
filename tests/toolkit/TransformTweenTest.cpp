#include "engine/core/Transform.h"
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
