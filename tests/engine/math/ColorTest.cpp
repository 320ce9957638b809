/*
 * Checks colour arithmetic: HSV in both directions, linear and gamma space, blending, and
 * conversion between float colours and 8-bit ones. Hue runs from 0 to 1 for a full turn, not in
 * degrees. Float colours are mostly compared with a tolerance, Color32 values exactly, since their
 * rounding is what is being tested.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

using namespace engine;

namespace {
void ExpectNear(Color a, Color b, float tol = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, tol);
    EXPECT_NEAR(a.g, b.g, tol);
    EXPECT_NEAR(a.b, b.b, tol);
    EXPECT_NEAR(a.a, b.a, tol);
}
}  // namespace

TEST(ColorHsv, KnownColoursBothWays) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Grey and black have no hue of their own and must come back with 0, so that each row holds in
    // both directions. In the last row the largest channel is v = 0.8, the smallest 0.8 * (1 -
    // 0.5) = 0.4, and hue 1/12 puts green halfway between, at 0.6.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, Color::red()},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::green()},
        {2.0f / 3.0f, 1.0f, 1.0f, Color::blue()},
        {0.5f, 1.0f, 1.0f, Color::cyan()},
        {5.0f / 6.0f, 1.0f, 1.0f, Color::magenta()},
        {0.0f, 0.0f, 0.5f, Color::gray()},
        {0.0f, 0.0f, 0.0f, Color::black()},
        {1.0f / 12.0f, 0.5f, 0.8f, Color(0.8f, 0.6f, 0.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hsv " << c.h << "," << c.s << "," << c.v);
        ExpectNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-4f);
        EXPECT_NEAR(s, c.s, 1e-4f);
        EXPECT_NEAR(v, c.v, 1e-4f);
    }
    // Hue 1 is a full turn and lands on red again, like hue 0.
    ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
    // The last argument decides whether values above 1 survive: false cuts 2 down to white, true
    // keeps it.
    ExpectNear(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white());
    ExpectNear(Color::HSVToRGB(0.0f, 0.0f, 2.0f, true), Color(2, 2, 2));
}

TEST(ColorSpace, LinearGammaRoundTripAndKnownValue) {
    const Color c(0.5f, 0.02f, 1.0f, 0.3f);
    EXPECT_NEAR(c.linear().r, 0.21404f, 1e-4f);
    EXPECT_NEAR(c.linear().a, 0.3f, 1e-6f);
    // On the sRGB curve 0.02 lies in the straight part near black and 0.5 in the power part, so
    // the round trip covers both. Alpha is not converted.
    ExpectNear(c.linear().gamma(), c);
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-5f);
    EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-5f);
}

TEST(ColorOps, LerpAndOperators) {
    ExpectNear(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    ExpectNear(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    ExpectNear(Color::LerpUnclamped(Color::black(), Color::white(), -1.0f), Color(-1, -1, -1, 1));
    ExpectNear(Color::red() * Color::gray(), Color(0.5f, 0, 0, 1));
    // Scaling by a number scales alpha too.
    ExpectNear(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::clear().a, 0.0f);
}

TEST(Color32Conversion, RoundsAndClamps) {
    EXPECT_EQ(Color32(Color(0.5f, 1.2f, -1.0f, 1.0f)), Color32(128, 255, 0, 255));
    // Rounds to the nearest step: 0.0019 * 255 = 0.48 gives 0, and 0.998 * 255 = 254.49 gives 254.
    EXPECT_EQ(Color32(Color(0.2f, 0.0019f, 0.998f, 0.0f)), Color32(51, 0, 254, 0));
    // Every byte value must survive the trip to float and back unchanged.
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        EXPECT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b)) << i;
    }
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_NEAR(back.b, 0.2f, 1e-6f);
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(128, 50, 5, 128));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 2.0f),
              Color32(255, 100, 10, 255));
}
