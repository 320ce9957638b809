/*
 * Pins the plane convention that a signed distance is Dot(normal, point) + distance, positive on
 * the side the normal points to. Construction, winding and ray casts are checked on horizontal
 * planes, where the expected numbers can be read off the y coordinate.
 */
#include <gtest/gtest.h>

#include "engine/math/Plane.h"
#include "engine/math/MathTestUtil.h"

using namespace engine;
using mathtest::ExpectNear;

TEST(PlaneBasics, ConstructionDistanceAndSide) {
    const Plane ground(Vector3(0, 5, 0), Vector3(0, 2, 0));
    ExpectNear(ground.normal, Vector3::up());
    // The (0, 5, 0) normal is scaled to unit length first, so distance is -(1 * 2) = -2, and a
    // point at height 5 is 5 - 2 = 3 away.
    EXPECT_NEAR(ground.distance, -2.0f, 1e-6f);
    EXPECT_NEAR(ground.GetDistanceToPoint(Vector3(3, 5, 1)), 3.0f, 1e-5f);
    EXPECT_NEAR(ground.GetDistanceToPoint(Vector3(3, 0, 1)), -2.0f, 1e-5f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(ground.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(ground.SameSide(Vector3(0, 3, 0), Vector3(9, 4, -9)));
    EXPECT_FALSE(ground.SameSide(Vector3(0, 3, 0), Vector3(0, 1, 0)));
    ExpectNear(ground.ClosestPointOnPlane(Vector3(4, 9, -1)), Vector3(4, 2, -1));

    Plane flipped = ground;
    // Flipping must negate both normal and distance; the same point then measures -5 + 2 = -3.
    flipped.Flip();
    ExpectNear(flipped.normal, Vector3::down());
    EXPECT_NEAR(flipped.GetDistanceToPoint(Vector3(3, 5, 1)), -3.0f, 1e-5f);
}

TEST(PlaneBasics, ThreePointsWinding) {
    // Normal is Cross(b - a, c - a).
    const Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    ExpectNear(p.normal, Vector3::up());
    EXPECT_NEAR(p.GetDistanceToPoint(Vector3(5, 1, 5)), 0.0f, 1e-5f);
    // Swapping the last two points reverses the cross product and so the facing side.
    const Plane q(Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(0, 1, 1));
    ExpectNear(q.normal, Vector3::down());
}

TEST(PlaneRaycast, HitMissAndParallel) {
    const Plane ground(Vector3::up(), Vector3::zero());
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float enter;
    };
    // The last row shows that enter is a length along the normalized ray: rising 4 along (0, 1, 1)
    // takes 4 * sqrt(2) = 5.656854.
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, true, 10.0f},
        {{0, 10, 0}, {0, 1, 0}, false, -10.0f},  // plane is behind
        {{0, 10, 0}, {1, 0, 0}, false, 0.0f},    // parallel
        {{0, -4, 0}, {0, 1, 1}, true, 5.656854f},
    };
    for (const Case& c : cases) {
        // The odd start value proves that Raycast writes enter on a miss too, -10 when the plane
        // is behind and 0 when parallel.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    float enter = 0.0f;
    const Ray ray(Vector3(2, 3, 4), Vector3(1, -1, 0.5f));
    ASSERT_TRUE(ground.Raycast(ray, enter));
    EXPECT_NEAR(ray.GetPoint(enter).y, 0.0f, 1e-5f);
}
