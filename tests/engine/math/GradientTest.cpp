/*
 * Checks colour gradients, which hold colour keys and alpha keys as two separate lists and
 * evaluate each on its own for the same time. The tests cover blended and fixed modes, times
 * beyond the keys, and how SetKeys sorts, limits and clamps what it is given.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"
#include "engine/math/MathTestUtil.h"

using namespace engine;

namespace {
void ExpectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}
}  // namespace

TEST(GradientEval, DefaultIsOpaqueWhite) {
    const Gradient g;
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) ExpectNear(g.Evaluate(t), Color::white());
}

TEST(GradientEval, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g;
    g.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    // Colour is a quarter of the way to blue, but the alpha keys end at 0.5, so alpha is already
    // halfway from 1 to 0.
    ExpectNear(g.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.5f));
    ExpectNear(g.Evaluate(0.75f), Color(0.25f, 0.0f, 0.75f, 0.0f));
    ExpectNear(g.Evaluate(-3.0f), Color(1, 0, 0, 1));
    ExpectNear(g.Evaluate(3.0f), Color(0, 0, 1, 0));
}

TEST(GradientEval, FixedHoldsEachKeyBackToThePreviousKey) {
    Gradient g;
    g.mode = GradientMode::Fixed;
    // Given out of order on purpose.
    g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.5f}}, {{1.0f, 0.0f}});
    struct Case {
        float t;
        Color expected;
    };
    // A key's colour reaches back to the key before it and includes its own time: 0.5 is still
    // red, 0.51 already blue.
    const Case cases[] = {{0.0f, Color::red()},
                          {0.25f, Color::red()},
                          {0.5f, Color::red()},
                          {0.51f, Color::blue()},
                          {1.0f, Color::blue()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(g.Evaluate(c.t), c.expected);
    }
}

TEST(GradientKeys, LimitsAndDefaults) {
    mathtest::LogCapture log;
    Gradient g;
    std::vector<GradientColorKey> many;
    for (int i = 0; i < 10; ++i) many.push_back({Color::gray(), i / 9.0f});
    // Ten keys exceed the limit, so the list is cut to kMaxKeys and one line is logged. The empty
    // alpha list is replaced by a single key.
    g.SetKeys(many, {});
    EXPECT_EQ(g.colorKeys().size(), Gradient::kMaxKeys);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(g.alphaKeys().size(), 1u);
    ExpectNear(g.Evaluate(0.3f), Color::gray());

    g.SetKeys({{Color::green(), 1.5f}}, {{0.5f, -2.0f}});
    // Key times are clamped to 0 to 1, so 1.5 becomes 1 and -2 becomes 0.
    EXPECT_EQ(g.colorKeys()[0].time, 1.0f);
    EXPECT_EQ(g.alphaKeys()[0].time, 0.0f);
    ExpectNear(g.Evaluate(0.2f), Color(0, 1, 0, 0.5f));
}
