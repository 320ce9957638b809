/*
 * Pins the rotation conventions: angles in degrees, Euler order z then x then y, and products that
 * apply the right operand first. Many checks rotate a known vector or compare rotations through
 * ExpectSameRotation, because different Euler triples, and both q and -q, can stand for one
 * rotation. Degenerate input, such as a zero direction, a zero axis or opposite vectors, has
 * defined results that are checked as well.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/MathTestUtil.h"

using namespace engine;
using mathtest::ExpectNear;
using mathtest::ExpectSameRotation;

TEST(QuaternionEuler, RotatesVectorsInZThenXThenYOrder) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // In the {90, 90, 0} row, pitching first takes forward to down, which yaw leaves alone. Yawing
    // first would take forward to right, which pitch leaves alone, so a wrong order gives a
    // different vector.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // Combinations that tell the order apart.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionEuler, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in, expectedOut;
    };
    // Angles come back in the range 0 up to but not including 360, so -10 returns as 350, -89 as
    // 271 and 360 as 0.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}}, {{0, 0, 0}, {0, 0, 0}},
        {{45, 180, 0}, {45, 180, 0}},   {{80, 270, 300}, {80, 270, 300}},   {{0, 360, 0}, {0, 0, 0}},
        {{-89, 45, 10}, {271, 45, 10}}, {{0, 0, 359.5f}, {0, 0, 359.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 out = q.eulerAngles();
        ExpectNear(out, c.expectedOut, 0.02f);
        ExpectSameRotation(Quaternion::Euler(out), q);
    }
}

TEST(QuaternionEuler, OutOfRangeAndGimbalAnglesGiveSameRotation) {
    // These triples don't come back as given. A pitch of 120 equals a pitch of 60 with yaw and
    // roll turned by 180, and at a pitch of 90 or -90 yaw and roll turn about the same axis. The
    // test therefore compares rotations and checks the range, not the angles themselves.
    const Vector3 inputs[] = {{120, 30, 40}, {90, 30, 20}, {-90, 10, 70}, {200, -400, 720}, {270, 0, 15}};
    for (const Vector3& in : inputs) {
        SCOPED_TRACE(testing::Message() << "euler " << in.x << "," << in.y << "," << in.z);
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 out = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            // The bound is strict: a full turn has to wrap to 0.
            EXPECT_LT(out[i], 360.0f);
        }
        ExpectSameRotation(Quaternion::Euler(out), q, 0.05f);
    }
}

TEST(QuaternionLook, LookRotationMapsForwardAndKeepsUpUp) {
    // The list includes directions that aren't unit length and one almost straight down, where the
    // default up is nearly parallel to the view direction.
    const Vector3 directions[] = {Vector3::right(),  Vector3::left(),       Vector3::back(),
                                  Vector3(1, 1, 1),  Vector3(0, -1, 0.01f), Vector3(-3, 0.5f, -2),
                                  Vector3::forward()};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(testing::Message() << "dir " << d.x << "," << d.y << "," << d.z);
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::forward(), d.normalized());
        const Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(up, d.normalized()), 0.0f, 1e-4f);
        EXPECT_GE(up.y, 0.0f);
        // Right stays horizontal: no roll.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-4f);
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    // With right as the up hint, the object keeps facing forward and rolls by -90, which carries
    // its up onto right.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward(), Vector3::right()),
                       Quaternion::Euler(0, 0, -90));
}

TEST(QuaternionLook, DegenerateInputs) {
    // Looking straight along the up vector still faces the requested way.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    ExpectNear(Quaternion::LookRotation(Vector3::down() * 5.0f) * Vector3::forward(), Vector3::down());
    // The capture starts after the calls above, so the single expected line belongs to the zero
    // direction, which logs once and falls back to identity.
    mathtest::LogCapture log;
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(QuaternionOps, FromToRotation) {
    // The last two pairs are opposite vectors. Their cross product is zero and gives no axis, and
    // any perpendicular one would do, so the loop checks where the vector lands and not which
    // rotation was picked.
    const Vector3 pairs[][2] = {{Vector3::right(), Vector3::up()},
                                {Vector3::forward(), Vector3(1, 2, 3)},
                                {Vector3::forward(), Vector3::forward()},
                                {Vector3::forward(), Vector3::back()},
                                {Vector3::right(), Vector3::left()}};
    for (const auto& p : pairs) {
        ExpectNear(Quaternion::FromToRotation(p[0], p[1]) * p[0], p[1].normalized());
    }
}

TEST(QuaternionOps, AngleAxisRoundTripAndInverse) {
    const Quaternion q = Quaternion::AngleAxis(70.0f, Vector3(1, 2, -1));
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    // The axis passed in has length sqrt(6) and must come back as a unit vector.
    ExpectNear(axis, Vector3(1, 2, -1).normalized());

    const Vector3 v(3, -1, 2);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    // A zero axis names no direction to turn about, so the result is identity whatever the angle.
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero()), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 120, 0)), 120.0f, 1e-3f);
    // q and -q are the same rotation: the angle is 0.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f, 1e-3f);
}

TEST(QuaternionOps, ProductAppliesRightOperandFirst) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    const Vector3 v = Vector3::forward();
    // Forward pitches to down, and yaw then leaves it there. In the opposite product forward yaws
    // to right first, which pitch doesn't change.
    ExpectNear((yaw * pitch) * v, yaw * (pitch * v));
    ExpectNear((yaw * pitch) * v, Vector3::down());
    ExpectNear((pitch * yaw) * v, Vector3::right());
}

TEST(QuaternionOps, InterpolationTakesShortestArc) {
    // Yaws of 10 and 350 are 20 degrees apart through 0 but 340 the other way, so halfway must be
    // 0 and not 180.
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity());
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity());
    // Slerp turns at a constant rate, so a third of 90 is 30. A normalized linear blend would give
    // about 29.3 here.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 1.0f / 3.0f),
                       Quaternion::Euler(0, 30, 0));
    // Slerp limits t to 1 and stops at b, while the unclamped form goes on past the end: twice 40
    // is 80.
    ExpectSameRotation(Quaternion::Slerp(a, b, 5.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::Euler(0, 40, 0), 2.0f),
                       Quaternion::Euler(0, 80, 0), 0.05f);
}

TEST(QuaternionOps, RotateTowardsStopsAtTarget) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30.0f),
                       Quaternion::Euler(0, 30, 0));
    // The step limit is in degrees, and 200 exceeds the 90 that remain, so the target itself is
    // returned.
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 200.0f), target);
}

TEST(QuaternionOps, NormalizeAndEquality) {
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    const Quaternion q = Quaternion(0, 2, 0, 2).normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion(), Quaternion::identity());
    // Equality must still tell a one degree turn from identity, although their dot product is
    // about 0.99996.
    EXPECT_NE(Quaternion::Euler(0, 1, 0), Quaternion::identity());
}
