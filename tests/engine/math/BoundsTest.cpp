/*
 * Checks boxes aligned to the axes and the rays that hit them: building and growing a box, testing
 * points and other boxes against it, and measuring ray distances. A Bounds is built from its
 * centre and full size, not half extents, and the expected corners follow from that. Faces belong
 * to the box, so touching one counts as contained, intersecting or hit.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/MathTestUtil.h"

using namespace engine;
using mathtest::ExpectNear;

TEST(BoundsBasics, MinMaxEncapsulateExpand) {
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    ExpectNear(b.min(), Vector3(0, 0, 0));
    ExpectNear(b.max(), Vector3(2, 4, 6));
    b.Encapsulate(Vector3(-2, 1, 1));
    ExpectNear(b.min(), Vector3(-2, 0, 0));
    ExpectNear(b.max(), Vector3(2, 4, 6));
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    ExpectNear(b.max(), Vector3(2, 11, 6));
    // Expand adds to the full size, so 2 moves each face out by 1. Min z ends at -2 because the
    // box added above had already pulled it to -1.
    b.Expand(2.0f);
    ExpectNear(b.min(), Vector3(-3, -1, -2));
    ExpectNear(b.max(), Vector3(3, 12, 7));
    Bounds c;
    c.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    ExpectNear(c.center, Vector3(1, 0, 0));
    ExpectNear(c.size(), Vector3(4, 2, 2));
}

TEST(BoundsBasics, ContainsIntersectsAndClosestPointIncludeFaces) {
    const Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(b.Contains(Vector3::zero()));
    EXPECT_FALSE(b.Contains(Vector3(1.001f, 0, 0)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
    ExpectNear(b.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    ExpectNear(b.ClosestPoint(Vector3(0.2f, 0.1f, 0)), Vector3(0.2f, 0.1f, 0));
    // The nearest point is (1, 1, 0), so the squared distance is 3 * 3 + 4 * 4 = 25.
    EXPECT_NEAR(b.SqrDistance(Vector3(4, 5, 0)), 9.0f + 16.0f, 1e-4f);
    EXPECT_EQ(b.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
}

TEST(BoundsRay, IntersectRayCases) {
    const Bounds box(Vector3::zero(), Vector3(2, 2, 2));
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // Distances are in world units whatever the length of the direction: from z = 10 down to the
    // face at 1 is 9, even with a direction of length 3. The edge case travels 2 along both x and
    // y, which is 2.828.
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, true, 4.0f},          // head on
        {{-5, 0, 0}, {-1, 0, 0}, false, 0.0f},        // pointing away
        {{0, 0, 0}, {0, 1, 0}, true, 0.0f},           // from inside
        {{-5, 3, 0}, {1, 0, 0}, false, 0.0f},         // parallel, outside the slab
        {{-5, 1, 0}, {1, 0, 0}, true, 4.0f},          // grazing a face
        {{-3, -3, 0}, {1, 1, 0}, true, 2.828427f},    // through the edge
        {{-3, -2.5f, 0}, {1, 0.1f, 0}, false, 0.0f},  // passes below
        {{0, 0, 10}, {0, 0, -3}, true, 9.0f},         // unnormalised direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin.x << "," << c.origin.y << "," << c.origin.z);
        // Starts at -1 because a miss must also write the distance, as 0.
        float d = -1.0f;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), d), c.hit);
        EXPECT_NEAR(d, c.distance, 1e-4f);
    }
}

TEST(BoundsRay, RayNormalisesDirection) {
    const Ray r(Vector3(1, 1, 1), Vector3(0, 0, 10));
    ExpectNear(r.direction, Vector3::forward());
    ExpectNear(r.GetPoint(2.5f), Vector3(1, 1, 3.5f));
    // A zero direction stays zero; dividing by its length would give NaN.
    ExpectNear(Ray(Vector3::zero(), Vector3::zero()).direction, Vector3::zero());
}
