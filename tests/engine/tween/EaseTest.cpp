/*
 * Checks the easing functions directly through EaseValue, then an AnimationCurve used as the ease
 * of a running tween. The direct tests are pure calls from a fraction to a value and need no
 * world. The curve test derives from WorldFixture, because a tween moves only when the world is
 * stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "support/WorldFixture.h"

namespace {

using engine::Ease;

// The loop relies on the enumerators running from 0 without gaps and on Count coming last; an ease
// added before Count is then covered without a change here.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(engine::EaseValue(e, 0.0f), 0.0f, 1e-6f) << "ease " << i;
        EXPECT_NEAR(engine::EaseValue(e, 1.0f), 1.0f, 1e-6f) << "ease " << i;
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // An Out ease mirrors its In ease: InQuad(0.5) is 0.25, so OutQuad(0.5) is 1 - 0.25 = 0.75.
    // InOut runs the In shape at half size up to 0.5, so InOutQuad(0.25) is 0.25 / 2 = 0.125. Back
    // and Elastic leave the range 0 to 1 on purpose, so results must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// The two halves of an InOut ease meet at 0.5, so a wrong scale or offset in either half shows up
// here as a jump.
TEST(EaseTest, InOutCurvesPassThroughTheMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        EXPECT_NEAR(engine::EaseValue(e, 0.5f), 0.5f, 1e-5f) << "ease " << static_cast<int>(e);
}

class EaseCurveTest : public testing_support::WorldFixture {};

// A curve eases over its own time span: a curve over 0..2 is read at twice the tween's fraction.
TEST_F(EaseCurveTest, CurveEasingSpansTheCurvesOwnTime) {
    float v = 0.0f;
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 0.5f);
    engine::Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetEase(curve);
    Step(5, 0.1f);
    // After 0.5 s the tween's fraction is 0.5, which reads the curve at time 1.0 and gives 0.25.
    // Reading it at 0.5 would give 0.125 and a value of 1.25.
    EXPECT_NEAR(v, 10.0f * 0.25f, 1e-4f);
    Step(5, 0.1f);
    EXPECT_NEAR(v, 5.0f, 1e-4f);  // the curve ends at 0.5: the tween ends half way
}

}  // namespace
