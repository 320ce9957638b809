/*
 * Checks helpers that sample, search, scale, shift and join animation curves. The straight curve
 * from (0, 0) to (1, 1), where value equals time, keeps most expected numbers easy to work out by
 * hand. Sampling and searching refuse an empty curve with a logic error and an unusable step with
 * an invalid argument. Scaling returns a new curve, while shifting and resetting weights change
 * the curve passed in, so the calls of that test build on one another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "toolkit/AnimationCurveUtils.h"

namespace curve_helpers_test {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;
using Utilities::AnimationCurveUtils;

AnimationCurve Line01() { return AnimationCurve::Linear(0, 0, 1, 1); }

TEST(CurveHelpersTest, SamplesCloseOnTheLastKey) {
    std::vector<float> times;
    for (const Vector2 s : AnimationCurveUtils::SampleCurve(Line01(), 0.3f)) times.push_back(s.x);
    ASSERT_EQ(times.size(), 5u);
    const float expected[] = {0, 0.3f, 0.6f, 0.9f, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(times[i], expected[i], 1e-5f) << i;

    // Landing on the last key's time yields it twice.
    const auto twice = AnimationCurveUtils::SampleCurve(Line01(), 0.5f);
    // Steps of 0.5 give times 0, 0.5 and 1, and the closing key adds 1 again, hence four samples.
    ASSERT_EQ(twice.size(), 4u);
    EXPECT_EQ(twice[2], Vector2(1, 1));
    EXPECT_EQ(twice[3], Vector2(1, 1));

    EXPECT_THROW(AnimationCurveUtils::SampleCurve(Line01(), 0), std::invalid_argument);
    EXPECT_THROW(AnimationCurveUtils::SampleCurve(AnimationCurve{}, 0.1f), std::logic_error);
}

TEST(CurveHelpersTest, TimeOfAValue) {
    // The third argument is the tolerance and the fourth the step. Walking by 0.005, the search
    // stops at the first value within 0.01 of 0.5, so the answer lies just below 0.5; the margin
    // of 0.006 also accepts a stop at 0.49.
    EXPECT_NEAR(AnimationCurveUtils::EvaluateTime(Line01(), 0.5f, 0.01f, 0.005f), 0.495f, 0.006f);
    EXPECT_EQ(AnimationCurveUtils::EvaluateTime(Line01(), 3, 0.01f, 0.01f), 0);      // never reached
    EXPECT_EQ(AnimationCurveUtils::EvaluateTime(Line01(), 0, 0.01f, 0.1f), 0);       // the first key is not tested
    EXPECT_EQ(AnimationCurveUtils::EvaluateTime(Line01(), 0.5f, -1, 0.1f), 0);       // a negative tolerance ends too
    EXPECT_THROW(AnimationCurveUtils::EvaluateTime(AnimationCurve{}, 0, 0.1f, 0.1f), std::logic_error);
    EXPECT_THROW(AnimationCurveUtils::EvaluateTime(Line01(), 0, 0.1f, -1), std::invalid_argument);
}

TEST(CurveHelpersTest, SlopeOfAStraightCurve) {
    const Vector2 slope = AnimationCurveUtils::EvaluateSlope(Line01(), 0.5f, 0.01f);
    // The slope comes back as a unit direction: (1, 1) divided by its length, the square root of
    // 2.
    EXPECT_NEAR(slope.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(slope.y, 0.7071f, 1e-3f);
}

TEST(CurveHelpersTest, ScaledCopiesAndInPlaceChanges) {
    AnimationCurve curve({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)});
    curve.postWrapMode = engine::WrapMode::Loop;
    const AnimationCurve scaled = AnimationCurveUtils::Scaled(curve, {2, 3});
    EXPECT_EQ(curve[1].time, 1);  // the input is untouched
    EXPECT_EQ(curve[1].value, 1);
    EXPECT_EQ(scaled.postWrapMode, engine::WrapMode::Clamp);  // only the keys are copied
    const Keyframe& k = scaled[1];
    EXPECT_FLOAT_EQ(k.time, 2);
    EXPECT_FLOAT_EQ(k.value, 3);
    // Tangents are value over time, so they scale by 3 / 2: 1 becomes 1.5.
    EXPECT_FLOAT_EQ(k.inTangent, 1.5f);
    EXPECT_FLOAT_EQ(k.outTangent, 1.5f);
    EXPECT_FLOAT_EQ(k.inWeight, 0.5f);
    EXPECT_FLOAT_EQ(k.outWeight, 0.5f);

    AnimationCurveUtils::Shift(curve, 1, -2);
    EXPECT_EQ(AnimationCurveUtils::ToVector2(curve[0]), Vector2(1, -2));
    EXPECT_EQ(AnimationCurveUtils::ToVector2(curve[1]), Vector2(2, -1));
    // Moving the keys leaves the steepness between them alone, so tangents stay at 1.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1);

    AnimationCurveUtils::SetDefaultWeigths(curve);
    for (const Keyframe& key : curve.keys()) {
        EXPECT_FLOAT_EQ(key.inWeight, 0.33333334f);
        EXPECT_FLOAT_EQ(key.outWeight, 0.33333334f);
        EXPECT_EQ(key.weightedMode, engine::WeightedMode::Both);
        EXPECT_FLOAT_EQ(key.inTangent, 1);
    }
    // With the new weights the curve is still straight: halfway between (1, -2) and (2, -1) it
    // gives -1.5.
    EXPECT_NEAR(curve.Evaluate(1.5f), -1.5f, 1e-4f);
}

TEST(CurveHelpersTest, JoinedCurvesContinueFromEachOther) {
    const AnimationCurve parts[] = {Line01(), Line01()};
    const AnimationCurve joined = AnimationCurveUtils::JoinCurves(parts);
    ASSERT_EQ(joined.length(), 4);
    EXPECT_EQ(AnimationCurveUtils::ToVector2(joined[3]), Vector2(2, 2));
    EXPECT_NEAR(joined.Evaluate(1.5f), 1.5f, 1e-4f);

    // A curve that starts away from (0, 0) keeps its own offset on top of the previous end.
    const AnimationCurve shifted[] = {Line01(), AnimationCurve::Linear(1, 5, 2, 6), AnimationCurve{}, Line01()};
    const AnimationCurve chain = AnimationCurveUtils::JoinCurves(shifted);
    ASSERT_EQ(chain.length(), 6);
    // The first part ends at (1, 1), so the key (1, 5) lands on (2, 6) and the second part ends at
    // (3, 7). The empty curve adds no key and leaves that end in place; the last part then
    // finishes at (3, 7) + (1, 1) = (4, 8).
    EXPECT_EQ(AnimationCurveUtils::ToVector2(chain[2]), Vector2(2, 6));
    EXPECT_EQ(AnimationCurveUtils::ToVector2(chain[5]), Vector2(4, 8));
    EXPECT_EQ(AnimationCurveUtils::JoinCurves({}).length(), 0);
}

}  // namespace curve_helpers_test
