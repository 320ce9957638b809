/*
 * Checks animation curves: values between and beyond the keys, the shapes that tangents and
 * weights give, and the editing of keys. A curve keeps its keys in time order, and a segment is
 * shaped by the out tangent of its left key and the in tangent of its right one. Outside the keys
 * the pre and post wrap modes decide. Expected values are worked out by hand or taken from a
 * second curve, and refused edits are counted through the log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTestUtil.h"

using namespace engine;

TEST(CurveBasics, EmptySingleLinearConstantEase) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve single{Keyframe(2.0f, 7.0f)};
    EXPECT_EQ(single.Evaluate(-10.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(10.0f), 7.0f);

    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(1.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(2.0f), 4.0f, 1e-5f);

    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 5.0f);
    EXPECT_EQ(constant.Evaluate(0.3f), 5.0f);
    EXPECT_EQ(constant.Evaluate(7.0f), 5.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // With flat tangents the curve is 3t^2 - 2t^3, and at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    // Start and end share one time, so a single key is made and no segment of zero length arises.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 3.0f, 1.0f, 9.0f).length(), 1);
}

TEST(CurveWrap, PreAndPostWrapModes) {
    struct Case {
        WrapMode mode;
        float time, expected;
    };
    // The curve returns its own time between 0 and 1, so each expected value is simply the wrapped
    // time. PingPong at 1.25 is on its way back, at 0.75, and at 2.25 on its way forward again, at
    // 0.25.
    const Case cases[] = {
        {WrapMode::Clamp, 1.5f, 1.0f},        {WrapMode::Clamp, -0.5f, 0.0f},
        {WrapMode::ClampForever, 9.0f, 1.0f}, {WrapMode::ClampForever, -9.0f, 0.0f},
        {WrapMode::Loop, 1.25f, 0.25f},       {WrapMode::Loop, 2.5f, 0.5f},
        {WrapMode::Loop, -0.25f, 0.75f},      {WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.25f, 0.25f},   {WrapMode::PingPong, -0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " t " << c.time;
    }
    // Pre and post are independent.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.postWrapMode = WrapMode::Loop;
    // The pre mode was left at its default, which clamps; looping would give 0.75 here.
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
}

TEST(CurveHermite, TangentsShapeTheSegment) {
    // One segment with slope 2 at both ends and values 0 -> 2 over 1 s is the straight line y = 2t.
    const AnimationCurve line{Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Keyframe(1.0f, 2.0f, 2.0f, 2.0f)};
    for (float t : {0.1f, 0.33f, 0.7f}) EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-5f);
    // Segment length matters: same keys stretched over 4 s with slope 0.5 is again a line.
    const AnimationCurve stretched{Keyframe(0.0f, 0.0f, 0.5f, 0.5f), Keyframe(4.0f, 2.0f, 0.5f, 0.5f)};
    // Tangents are slopes per second, so a segment of 4 s has to scale them by its length. One
    // second in at 0.5 per second gives 0.5.
    EXPECT_NEAR(stretched.Evaluate(1.0f), 0.5f, 1e-5f);
    // An infinite tangent makes a step.
    const AnimationCurve step{Keyframe(0.0f, 1.0f, 0.0f, INFINITY), Keyframe(1.0f, 5.0f, 0.0f, 0.0f)};
    // The left value holds right up to the next key, and at exactly that key's time the new value
    // applies.
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(CurveWeighted, ThirdWeightsMatchUnweighted) {
    const Keyframe a(0.0f, 1.0f, 0.0f, 3.0f), b(2.0f, -1.0f, -2.0f, 0.0f);
    Keyframe wa = a, wb = b;
    // The copies differ from the plain keys only in this mode. With both handles a third of the
    // segment long, time runs evenly along the Bezier, so it must match the unweighted curve.
    wa.weightedMode = wb.weightedMode = WeightedMode::Both;
    const AnimationCurve plain{a, b};
    const AnimationCurve weighted{wa, wb};
    // Steps of 0.125 are exact in binary, so the loop really reaches the last key at 2.0.
    for (float t = 0.0f; t <= 2.0f; t += 0.125f)
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-4f) << t;
}

TEST(CurveWeighted, WeightsChangeShapeAndAreSolvedInTime) {
    // With zero-length handles the Bezier is a straight line whatever the tangents.
    Keyframe a(0.0f, 0.0f, 0.0f, 5.0f, 0.0f, 0.0f), b(1.0f, 1.0f, -5.0f, 0.0f, 0.0f, 0.0f);
    // Tangents of 5 and -5 would bend an unweighted curve far from y = t, so the weights passed to
    // the constructor must take effect without weightedMode being set here.
    const AnimationCurve flat{a, b};
    for (float t : {0.05f, 0.3f, 0.5f, 0.9f}) EXPECT_NEAR(flat.Evaluate(t), t, 1e-4f) << t;

    // Only the out side weighted: the in side keeps its 1/3 handle.
    Keyframe c(0.0f, 0.0f, 0.0f, 0.0f), d(1.0f, 1.0f, 0.0f, 0.0f);
    c.weightedMode = WeightedMode::Out;
    c.outWeight = 0.9f;
    const float heavy = AnimationCurve{c, d}.Evaluate(0.5f);
    const float plain = AnimationCurve{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)}.Evaluate(0.5f);
    // The long, flat out handle keeps the value low for longer, so the curve lags behind the plain
    // one at mid-segment.
    EXPECT_LT(heavy, plain - 0.05f);
    EXPECT_GT(heavy, 0.0f);
}

TEST(CurveKeys, AddMoveRemoveKeepOrder) {
    mathtest::LogCapture log;
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // AddKey returns the index where the key ends up, and time 0 goes in front of time 1. The
    // second key at time 1 below is refused with -1, and the old value 10 stays.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 2);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 10.0f);

    // Moving the first key from time 0 to 3 sorts the list again to 1, 2, 3, and the new index 2
    // is returned.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[2].time, 3.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 2.0f);

    // Three calls with an index outside the two keys. Each logs a line and changes nothing, which
    // with the refused duplicate makes four.
    curve.RemoveKey(5);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe()), -1);
    curve.SmoothTangents(2, 0.0f);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(log.lines.size(), 4u);

    const AnimationCurve unsorted{Keyframe(2.0f, 2.0f), Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)};
    EXPECT_EQ(unsorted[0].time, 0.0f);
    EXPECT_EQ(unsorted[2].time, 2.0f);
}

TEST(CurveKeys, SmoothTangentsBlendNeighbourSlopes) {
    AnimationCurve peak{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 0.0f)};
    // The slopes beside the middle key are +1 and -1. Weight 0 averages them to 0, weight 1 takes
    // the slope after the key and -1 the slope before it.
    peak.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(peak[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(peak[1].outTangent, 0.0f);
    peak.SmoothTangents(1, 1.0f);
    EXPECT_FLOAT_EQ(peak[1].outTangent, -1.0f);
    peak.SmoothTangents(1, -1.0f);
    EXPECT_FLOAT_EQ(peak[1].inTangent, 1.0f);
    // The first key has a neighbour on one side only, so it takes that slope, 1.
    peak.SmoothTangents(0, 0.0f);
    EXPECT_FLOAT_EQ(peak[0].outTangent, 1.0f);
}
