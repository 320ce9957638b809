/*
 * Checks the scalar math helpers: rounding and conversion to int, wrapping of values and angles,
 * interpolation, powers of two and damped motion. Much of it concerns edges where plain C++ would
 * give another result or none that is defined, such as negative input, NaN, huge floats and empty
 * lists. The damping tests run many small steps and carry the velocity from call to call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(MathfRounding, HalvesGoToEven) {
    struct Case {
        float in;
        float rounded;
    };
    // A half goes to its even neighbour, so 1.5 and 2.5 both give 2, where std::round would give 3
    // for the latter. The sign of a zero result does not matter, as -0.0 equals 0.0.
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},  {3.5f, 4.0f},  {-0.5f, 0.0f},
                          {-1.5f, -2.0f}, {-2.5f, -2.0f}, {0.49f, 0.0f}, {0.51f, 1.0f}, {-0.51f, -1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.rounded) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.rounded)) << c.in;
    }
}

TEST(MathfRounding, FloorAndCeilToIntOnNegatives) {
    // Floor goes down and not towards zero; a plain cast would give 0 here.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
}

TEST(MathfRounding, IntConversionsSaturateInsteadOfOverflowing) {
    // Casting NaN or a float beyond the int range is undefined in C++, so these values need
    // handling before the cast.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
}

TEST(MathfWrap, RepeatPingPongAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.5f, 2.0f), 1.5f);
    // Wraps up into the range, where std::fmod would return -0.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-0.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    // Takes the short way round: 10 - 350 = -340, which is the same turn as +20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is not wrapped back: 350 plus half of 20 is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // When the step is long enough to arrive, the target itself is returned, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfBasics, InterpolationAndSign) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends leave nothing to divide by, so the result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -5.0f, 2.0f), -1.0f);
    // Zero counts as positive, so Sign returns 1 or -1 for these inputs and not 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
    EXPECT_EQ(Mathf::Max({}), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfBasics, PowersOfTwo) {
    struct Case {
        int in;
        bool isPow2;
        int next;
    };
    // The last row would need 2^31, which does not fit an int, so it gives 0, as zero and negative
    // input do.
    const Case cases[] = {{0, false, 0},  {1, true, 1},     {2, true, 2},   {3, false, 4},
                          {64, true, 64}, {65, false, 128}, {-4, false, 0}, {(1 << 30) + 1, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPow2) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    }
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
    float current = 0.0f;
    float velocity = 0.0f;
    float highest = 0.0f;
    // 240 steps of 1/60 s are 4 s, long against the smoothing time of 0.3 s. The highest value is
    // tracked because an overshoot midway would not show in the final one.
    for (int i = 0; i < 240; ++i) {
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        highest = Mathf::Max(highest, current);
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    EXPECT_LE(highest, 10.0f);
}

TEST(MathfSmoothDamp, RespectsMaxSpeedAndZeroDeltaTime) {
    float current = 0.0f;
    float velocity = 0.0f;
    for (int i = 0; i < 60; ++i)
        current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
    // 60 steps make one second, so a speed limit of 2 allows at most 2 units. The lower bound
    // shows that it does move at a fair pace.
    EXPECT_LE(current, 2.0f + 1e-3f);
    EXPECT_GT(current, 1.0f);

    velocity = 3.0f;
    // A frame in which no time passes must neither move the value nor lose the velocity, or the
    // motion would break off there.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 3.0f);
}
