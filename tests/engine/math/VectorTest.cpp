/*
 * Covers float and integer vectors: products, angles, movement helpers, conversions and hashing.
 * Exact-looking EXPECT_EQ checks on float vectors go through their approximate operator==, while
 * ExpectNear is used where a result comes from longer arithmetic. Edge cases such as zero vectors,
 * equal points and opposite directions have defined results, which the tests pin.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/math/MathTestUtil.h"

using namespace engine;
using mathtest::ExpectNear;

TEST(VectorBasics, LeftHandedCrossProduct) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // Swapping the operands negates the result.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(VectorBasics, EqualityIsApproximate) {
    // A difference of about 1e-6 counts as equal and 1e-4 doesn't, so vector equality elsewhere in
    // these tests can't detect errors near the smaller size.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2.000001f));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.001f));
}

TEST(VectorBasics, NormalizeTinyGivesZero) {
    // A length of 1e-6 is treated as zero; plain division would have given (1, 0, 0).
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero());
    Vector3 v(3, 0, 4);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
    EXPECT_EQ(v, Vector3(0.6f, 0, 0.8f));
}

TEST(VectorBasics, ConversionsAndIndexing) {
    const Vector3 v3(Vector2(1, 2));
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(4, 5, 6)), Vector2(4, 5));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f).xyz(), Vector3(1, 2, 3));
    Vector3 w(7, 8, 9);
    w[1] = 0;
    // The write through w[1] must reach the vector itself: 7 + 0 + 9 = 16.
    EXPECT_EQ(w[0] + w[1] + w[2], 16.0f);
}

TEST(VectorAngles, AngleAndSignedAngle) {
    struct Case {
        Vector3 from, to;
        float angle, signedAroundUp;
    };
    // The sign tells which way the turn goes about up, with forward to right positive. For
    // opposite vectors the cross product is zero and gives no sign, and the expected result is
    // +180. A zero vector has no direction and yields 0.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f, 90.0f},
        {Vector3::forward(), Vector3::left(), 90.0f, -90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f, 180.0f},
        {Vector3::forward(), Vector3(1, 0, 1), 45.0f, 45.0f},
        {Vector3::zero(), Vector3::right(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAroundUp, 1e-3f);
    }
    // In 2D, counter-clockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
}

TEST(VectorOps, ProjectReflectClamp) {
    // The target needn't be unit length: Dot is 30, and dividing by the squared length 100 gives
    // 0.3 * (0, 10, 0) = (0, 3, 0). A zero target has no such quotient and gives zero.
    ExpectNear(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 10, 0)), Vector3(0, 3, 0));
    ExpectNear(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero());
    ExpectNear(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up()), Vector3(2, 0, 4));
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
    // Clamping shortens long vectors but doesn't stretch short ones.
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2.0f), Vector3(0, 0, 1));
    ExpectNear(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
}

TEST(VectorOps, MoveTowardsNeverOvershoots) {
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    // Start and target coincide, so there is no direction to step in, and the point must come back
    // unchanged.
    ExpectNear(Vector3::MoveTowards(Vector3::one(), Vector3::one(), 3.0f), Vector3::one());
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
}

TEST(VectorOps, SlerpTurnsAndBlendsMagnitude) {
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward(), 0.5f), Vector3(1, 0, 1).normalized());
    // Direction and length blend separately: halfway between lengths 1 and 3 is 2, at 45 degrees.
    // A straight line blend would be shorter, about 1.58.
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.0f, 0.5f),
               Vector3(1, 0, 1).normalized() * 2.0f);
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward(), 2.0f), Vector3::forward());
    // Opposite directions still pass through a perpendicular of unit length.
    const Vector3 mid = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    // A linear blend of opposite vectors would be zero at the midpoint. The plane of the turn is
    // open, so the test accepts any perpendicular.
    EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(mid, Vector3::right()), 0.0f, 1e-4f);
}

TEST(VectorOps, RotateTowardsStepsByAngleAndLength) {
    // The target is 90 degrees away and 2 long. The angle limit in radians allows half the turn,
    // and the length limit takes 1 to 1.5.
    const Vector3 r =
        Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 2.0f, 45.0f * Mathf::Deg2Rad, 0.5f);
    ExpectNear(r, Vector3(1, 0, 1).normalized() * 1.5f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10.0f, 10.0f), Vector3::right());
}

TEST(VectorOps, SmoothDampReachesTarget) {
    Vector3 current = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    const Vector3 target(3, -4, 12);
    // SmoothDamp updates velocity on each call, so the same variable has to be passed back in. The
    // loop covers 240 / 60 = 4 seconds, 16 times the smooth time, enough to settle.
    for (int i = 0; i < 240; ++i)
        current = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    ExpectNear(current, target, 1e-3f);
    EXPECT_LT(velocity.magnitude(), 1e-2f);
}

TEST(VectorInt, RoundingConversionAndHash) {
    // Halves round to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -2.5f)), Vector3Int(0, 2, -2));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.9f, 0)), Vector3Int(-1, 1, 0));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 1.1f)), Vector2Int(0, 2));
    EXPECT_EQ(Vector3(Vector3Int(1, -2, 3)), Vector3(1, -2, 3));
    EXPECT_EQ(Vector2(Vector2Int(4, 5)), Vector2(4, 5));
    // Integer division drops the fraction, so 7 / 2 is 3 and 9 / 2 is 4.
    EXPECT_EQ(Vector3Int(7, 8, 9) / 2, Vector3Int(3, 4, 4));
    EXPECT_EQ(Vector3Int(1, 2, 3).sqrMagnitude(), 14);

    std::unordered_set<Vector3Int> cells;
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z) cells.insert({x, 0, z});
    // A 7 by 7 grid with both signs gives 49 distinct keys; equality, not the hash alone, keeps
    // cells apart.
    EXPECT_EQ(cells.size(), 49u);
    EXPECT_TRUE(cells.contains({-3, 0, 3}));
    EXPECT_FALSE(cells.contains({-3, 1, 3}));
    // The repeated (1, 2) is dropped, while (2, 1) stays a key of its own.
    std::unordered_set<Vector2Int> flat{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(flat.size(), 2u);
}
