// The spline, the smooth trail and the aspect-keeping scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "support/WorldFixture.h"
#include "toolkit/SmoothTrail.h"
#include "toolkit/Spline.h"
#include "toolkit/TransformRatioController.h"

namespace toolkit_test {

using engine::Vector3;
using Utilities::Spline;

// An empty list counts as finite, so callers that need points have to check the size as well.
bool AllFinite(const std::vector<Vector3>& points) {
    for (const Vector3& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

TEST(SplineTest, ShortInputsComeBackUnchanged) {
    const std::vector<Vector3> two{{0, 0, 0}, {1, 2, 3}};
    // With fewer than three points the input is returned as it is.
    EXPECT_EQ(Spline::Interpolate(two, 5, 1), two);
    const std::vector<Vector3> three{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    // Asking for 0 points per segment does the same, whatever the number of inputs.
    EXPECT_EQ(Spline::Interpolate(three, 0, 1), three);
}

TEST(SplineTest, ThreePointsGiveEachSegmentsStartTwiceThenItsPointsThenTheEnd) {
    const std::vector<Vector3> three{{0, 0, 0}, {2, 0, 0}, {4, 2, 0}};
    const auto out = Spline::Interpolate(three, 4, 1);
    // Three inputs make two segments. Each contributes its start and then 4 generated points, and
    // the final input closes the list: 2 * 5 + 1 = 11.
    ASSERT_EQ(out.size(), 2u * (1 + 4) + 1);
    EXPECT_EQ(out[0], three[0]);
    // The first generated point sits at the very beginning of the segment, which is why the start
    // appears twice. The same happens at indices 5 and 6.
    EXPECT_EQ(out[1], three[0]);
    EXPECT_EQ(out[5], three[1]);
    EXPECT_EQ(out[6], three[1]);
    EXPECT_EQ(out.back(), three[2]);
    // The generated points run between the segment's ends.
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(out[i].x > 0 && out[i].x < 2) << i;
}

TEST(SplineTest, EvenlySpacedPointsOnALineStayOnIt) {
    // Alpha sets how strongly the distance between points affects the knots. With equal distances
    // the choice must make no difference.
    for (float alpha : {0.0f, 0.5f, 1.0f}) {
        const auto out = Spline::Interpolate({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 4, alpha);
        for (const Vector3& p : out) {
            EXPECT_NEAR(p.y, 0, 1e-5f) << alpha;
            EXPECT_TRUE(p.x >= -1e-5f && p.x <= 3 + 1e-5f) << alpha;
        }
        // Indices 0 and 1 are both the start, so index 2 is the first real step: a quarter of a
        // segment of length 1.
        EXPECT_NEAR(out[2].x, 0.25f, 1e-4f) << alpha;
    }
}

// An object that stood still and then moved repeats points: the knot gaps at the window's ends are 0.
TEST(SplineTest, RepeatedPointsGiveFinitePoints) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{2, 1, 0};
    // The repeats fall at the end, at the start, three times in a row, in the middle, and on the
    // whole input.
    const std::vector<std::vector<Vector3>> inputs{
        {c, b, a, a, a}, {a, a, b, c}, {a, a, a, b}, {a, b, b, c}, {a, a, a, a}};
    // Alpha is above 0 here, so a knot gap depends on the distance, and equal points bring it down
    // to 0.
    for (float alpha : {0.5f, 1.0f})
        for (const auto& in : inputs) {
            const auto out = Spline::Interpolate(in, 3, alpha);
            EXPECT_TRUE(AllFinite(out)) << "alpha " << alpha << ", " << in.size() << " points";
            EXPECT_EQ(out.back(), in.back());
        }
    std::vector<Vector3> segment;
    // The curve runs from the second to the third of four points; the outer two only shape it.
    // Here the last gap is 0, and yet the segment is drawn, starting at b.
    ASSERT_TRUE(Spline::CatmulRom({c, b, a, a}, 4, segment, 1));
    EXPECT_TRUE(AllFinite(segment));
    EXPECT_EQ(segment.front(), b);
}

TEST(SplineTest, SegmentTooShortToStepIsRefused) {
    // The old content shows that a refused call still clears the output, so no stale points are
    // left to draw.
    std::vector<Vector3> segment{{9, 9, 9}};
    // The two middle points coincide, so there is no stretch to divide into steps.
    EXPECT_FALSE(Spline::CatmulRom({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 4, segment, 1));
    EXPECT_TRUE(segment.empty());
    // Three points are refused too: a segment needs exactly its two ends and a neighbour on either
    // side.
    EXPECT_FALSE(Spline::CatmulRom({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 4, segment, 1));
    // The knot is the previous one plus distance to the power alpha: the distance is 5, so 1 +
    // 5^0.5.
    EXPECT_FLOAT_EQ(Spline::GetT(1, {0, 0, 0}, {3, 4, 0}, 0.5f), 1 + std::sqrt(5.0f));
}

class SmoothTrailTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* go = Make("Trail");
        line = go->AddComponent<engine::LineRenderer>();
        trail = go->AddComponent<SmoothTrail>();
        trail->trailRenderer = line;
        trail->prevPointsAmount = 5;
        trail->splineInterpolationValue = 3;
        trail->trailSimplifyValue = 0.001f;
        // A flat mask of 1 lets points follow their targets completely, so tests that don't care
        // about lag see the plain path.
        const engine::AnimationCurve follow{engine::Keyframe(0, 1), engine::Keyframe(1, 1)};
        trail->lerpMaskX = trail->lerpMaskY = trail->lerpMaskZ = follow;
    }
    // One position and one frame per call, so the number of calls is the number of recorded
    // positions.
    void MoveTo(Vector3 p) {
        trail->transform()->SetPosition(p);
        Step();
    }

    engine::LineRenderer* line = nullptr;
    SmoothTrail* trail = nullptr;
};

TEST_F(SmoothTrailTest, StandingStillConvergesToOnePoint) {
    // Eight frames are more than the five positions kept, so this also checks that the oldest ones
    // are dropped.
    for (int i = 0; i < 8; ++i) MoveTo({1, 2, 3});
    EXPECT_EQ(trail->lastPositions.size(), 5u);
    ASSERT_FALSE(line->positions.empty());
    for (const Vector3& p : line->positions) EXPECT_EQ(p, (Vector3{1, 2, 3}));
}

TEST_F(SmoothTrailTest, MovingOffAfterStandingStillDrawsOnlyFinitePoints) {
    for (int i = 0; i < 4; ++i) MoveTo({0, 0, 0});
    // The fourth move repeats the third, so a standstill also turns up in the middle of the path.
    for (Vector3 p : {Vector3{1, 0, 0}, Vector3{2, 1, 0}, Vector3{3, 1, 1}, Vector3{3, 1, 1}, Vector3{5, 0, 1}}) {
        MoveTo(p);
        EXPECT_TRUE(AllFinite(line->positions)) << p.x;
        EXPECT_GE(line->positions.size(), 2u);
    }
}

// The tail follows by the mask's value near 0, the head by its value at 1 (a fractional u per point).
TEST_F(SmoothTrailTest, MaskCurveWeighsTheTailLessThanTheHead) {
    trail->prevPointsAmount = 4;
    // The mask now equals u. With 4 points, index 0 has u = 1, index 1 has 0.75, index 2 has 0.5
    // and index 3 has 0.25. Only x is changed; y and z still follow completely.
    trail->lerpMaskX = engine::AnimationCurve{engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)};
    for (int i = 0; i < 4; ++i) MoveTo({0, 0, 0});
    MoveTo({8, 0, 0});
    // Newest first: the head took the whole step; the older points kept the trail they had.
    ASSERT_EQ(trail->prevTrailPositions.size(), 4u);
    EXPECT_FLOAT_EQ(trail->prevTrailPositions[0].x, 8);
    EXPECT_FLOAT_EQ(trail->prevTrailPositions[1].x, 0);
    // Each index follows its own place of the last trail: index 1 (u = 0.75) goes three quarters of the way.
    MoveTo({8, 0, 0});
    EXPECT_FLOAT_EQ(trail->prevTrailPositions[0].x, 8);
    EXPECT_NEAR(trail->prevTrailPositions[1].x, 6, 1e-5f);
    // The recorded positions are now 8, 8, 0, 0, so the target of index 2 is still 0 and it
    // doesn't move.
    EXPECT_NEAR(trail->prevTrailPositions[2].x, 0, 1e-5f);
    MoveTo({8, 0, 0});
    // A second step covers three quarters of what is left: 6 + 0.75 * 2 = 7.5. Index 2 gets its
    // target of 8 for the first time and goes half the way, to 4.
    EXPECT_NEAR(trail->prevTrailPositions[1].x, 7.5f, 1e-5f);
    EXPECT_NEAR(trail->prevTrailPositions[2].x, 4, 1e-5f);
    EXPECT_NEAR(trail->prevTrailPositions[3].x, 0, 1e-5f);
}

TEST_F(SmoothTrailTest, DisablingClearsTheTrail) {
    MoveTo({0, 0, 0});
    MoveTo({1, 0, 0});
    trail->SetEnabled(false);
    // Without this a trail that is enabled again would draw a line from its old place to the new
    // one.
    EXPECT_TRUE(trail->lastPositions.empty());
    EXPECT_TRUE(trail->trailPositions.empty());
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(SmoothTrailTest, ColoursAndTheHiddenRenderer) {
    trail->SetStartColor(engine::Color::red());
    trail->SetEndColor(engine::Color::blue());
    EXPECT_EQ(trail->StartColor(), engine::Color::red());
    // Set on the trail but read from the line: the renderer is where the colours take effect.
    EXPECT_EQ(line->endColor(), engine::Color::blue());

    auto* bare = Make("Bare")->AddComponent<SmoothTrail>();
    // No renderer was assigned, so the call has to provide one on the same object as well as hide
    // it.
    bare->HideLineRenderer();
    ASSERT_TRUE(bare->trailRenderer);
    EXPECT_EQ(bare->trailRenderer->gameObject(), bare->gameObject());
    EXPECT_EQ(bare->trailRenderer->hideFlags(), engine::HideFlags::HideInInspector);
    EXPECT_EQ(bare->StartColor(), bare->trailRenderer->startColor());
}

class TransformRatioTest : public testing_support::WorldFixture {
protected:
    // A chain of parents (outermost first) with the controller on the innermost child.
    Utilities::TransformRatioController* Under(const std::vector<Vector3>& scales) {
        engine::Transform* parent = nullptr;
        for (const Vector3& s : scales) {
            auto* go = Make("Parent");
            // Passing false keeps the local values, so the scales below are truly local to each
            // level. For the outermost object the parent is null, which leaves it at the root.
            go->transform()->SetParent(parent, false);
            go->transform()->SetLocalScale(s);
            parent = go->transform();
        }
        auto* child = Make("Scaled");
        child->transform()->SetParent(parent, false);
        auto* c = child->AddComponent<Utilities::TransformRatioController>();
        return c;
    }
};

TEST_F(TransformRatioTest, KeepsTheRatioUnderNonUniformParents) {
    struct Case {
        std::vector<Vector3> parents;
        engine::Vector2 initial;
        Vector3 local;
    };
    // Parent scales are multiplied per axis. An axis then gets its initial scale times the smaller
    // product divided by its own. In the third case the products are 3 and 2, so x becomes 1 * 2 /
    // 3 and y stays 1; the object then measures 2 by 2 in the world. In the second, products 1 and
    // 4 turn the initial (2, 1) into (2, 0.25).
    const std::vector<Case> cases{
        {{{2, 1, 1}, {1, 1, 1}}, {1, 1}, {0.5f, 1, 1}},
        {{{1, 4, 1}}, {2, 1}, {2, 0.25f, 1}},
        {{{3, 1, 1}, {1, 2, 1}}, {1, 1}, {2.0f / 3.0f, 1, 1}},
        // A parent flattened to 0 on one axis: no division by zero.
        {{{1, 0, 1}}, {1, 1}, {0, 1, 1}},
        {{{0, 0, 1}}, {1, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto* ratio = Under(c.parents);
        ratio->InitialLocalScale = c.initial;
        Step();
        const Vector3 s = ratio->transform()->localScale();
        EXPECT_NEAR(s.x, c.local.x, 1e-5f) << c.parents.front().x;
        EXPECT_NEAR(s.y, c.local.y, 1e-5f) << c.parents.front().x;
        // Only x and y are controlled; z has to keep exactly the value it had.
        EXPECT_EQ(s.z, c.local.z);
    }
}

TEST_F(TransformRatioTest, SizeFactorAndGoneParents) {
    auto* ratio = Under({{2, 1, 1}, {1, 1, 1}});
    ratio->transform()->SetLocalScale({1, 1, 3});
    Step();
    ratio->SetCurrentSizeNormalized(2);
    Step();
    // The parents double x, so x is 1 * 2 * 0.5 = 1 while y takes the factor directly. The 3 set
    // by hand in z is still there.
    EXPECT_EQ(ratio->transform()->localScale(), (Vector3{1, 2, 3}));
    EXPECT_EQ(ratio->parentScale, (engine::Vector2{2, 1}));
    ASSERT_EQ(ratio->allParents.size(), 2u);
    // The collected ancestors that no longer exist count as scale 1.
    ratio->transform()->SetParent(nullptr);
    // The controller was detached first, since it would otherwise be destroyed along with its
    // parents. The list still holds the entries collected earlier.
    engine::Object::DestroyImmediate(ratio->allParents[1]->gameObject());
    EXPECT_EQ(ratio->GetParentWorldScale(), (engine::Vector2{1, 1}));
    // Enabling starts over with the size factor at 1.
    ratio->SetEnabled(false);
    ratio->SetEnabled(true);
    EXPECT_EQ(ratio->CurrentSizeNormalized(), 1);
    // The collected parents are dropped too, so the next collection starts from the current
    // hierarchy and not from the old one.
    EXPECT_TRUE(ratio->allParents.empty());
}

}  // namespace toolkit_test
