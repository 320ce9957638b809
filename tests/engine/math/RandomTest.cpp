/*
 * Exercises the random generator, whose state is shared by all callers through static functions.
 * Each test seeds it first, so its draws repeat from run to run and don't depend on what ran
 * before. Range limits and shapes are then checked over many draws, and saved state is checked by
 * replaying the same calls in the same order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/math/Random.h"

using namespace engine;

namespace {
// Takes n values from the shared generator, which moves on for later callers too.
std::vector<float> Draw(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::value());
    return out;
}
}  // namespace

TEST(RandomSeed, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(1234);
    const auto first = Draw(20);
    Random::InitState(1234);
    EXPECT_EQ(Draw(20), first);
    Random::InitState(4321);
    EXPECT_NE(Draw(20), first);

    Random::InitState(7);
    // One draw before saving makes the saved state differ from a freshly seeded one, so the replay
    // tests the position in the sequence and not just the seed.
    Random::Range(0, 100);
    const Random::State saved = Random::state();
    const int a = Random::Range(0, 1000000);
    const Vector3 b = Random::insideUnitSphere();
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::insideUnitSphere(), b);
}

TEST(RandomRange, IntEdgeCases) {
    Random::InitState(99);
    std::set<int> seen;
    std::set<int> inverted;
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(Random::Range(3, 3), 3);
        EXPECT_EQ(Random::Range(0, 1), 0);
        EXPECT_EQ(Random::Range(-5, -4), -5);
        seen.insert(Random::Range(0, 3));
        // The first bound is included and the second excluded in either order, so (5, 2) yields 3,
        // 4 and 5 but not 2.
        inverted.insert(Random::Range(5, 2));
        // The span of this range is 2^32 - 1, which doesn't fit in an int.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    // With 500 draws, missing one of three values is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(inverted, (std::set<int>{3, 4, 5}));
}

TEST(RandomRange, FloatInclusiveEitherOrder) {
    Random::InitState(5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const float r = Random::Range(-2.0f, 3.0f);
        EXPECT_GE(r, -2.0f);
        EXPECT_LE(r, 3.0f);
        const float back = Random::Range(3.0f, -2.0f);
        EXPECT_GE(back, -2.0f);
        EXPECT_LE(back, 3.0f);
    }
}

TEST(RandomShapes, PointsAndRotationsStayInShape) {
    Random::InitState(11);
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 inside = Random::insideUnitSphere();
        EXPECT_LE(inside.sqrMagnitude(), 1.0f);
        // For a uniform ball the mean of 2000 points is typically within about 0.02 of the centre,
        // so the 0.05 limit below leaves room.
        sum += inside;
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const Color c = Random::ColorHSV(0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f);
        EXPECT_EQ(c.a, 1.0f);
        // The largest RGB channel of an HSV colour equals its value, which was drawn between 0.5
        // and 1.
        EXPECT_LE(Mathf::Max({c.r, c.g, c.b}), 1.0f);
        EXPECT_GE(Mathf::Max({c.r, c.g, c.b}), 0.5f);
    }
    // Centred: the mean of 2000 points is near the origin.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.05f);
}
