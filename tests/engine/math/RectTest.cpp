/*
 * Checks rectangles stored as a corner plus a size: how edge setters change that size, which
 * borders count as inside, and how negative sizes and out-of-range normalized points are treated.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

using namespace engine;

TEST(RectBasics, EdgesAndSetters) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    // Setting an edge keeps the opposite one in place, so xMax stays 5 and width grows from 4 to
    // 5. SetCenter instead keeps the size.
    r.SetXMin(0);
    EXPECT_EQ(r.width, 5.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    r.SetYMax(10);
    EXPECT_EQ(r.height, 8.0f);
    r.SetCenter(Vector2::zero());
    EXPECT_EQ(r.min(), Vector2(-2.5f, -4.0f));
    EXPECT_EQ(Rect::MinMaxRect(-1, -2, 3, 4), Rect(-1, -2, 4, 6));
}

TEST(RectBasics, ContainsMinInclusiveMaxExclusive) {
    const Rect r(0, 0, 2, 2);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(1.999f, 1.999f)));
    EXPECT_FALSE(r.Contains(Vector2(2, 1)));
    EXPECT_FALSE(r.Contains(Vector2(-0.001f, 1)));
    EXPECT_TRUE(r.Contains(Vector3(1, 1, 50)));

    // A negative size covers 0 to 2 here, but counts only when the caller passes true to allow it.
    const Rect inverted(2, 2, -2, -2);
    EXPECT_FALSE(inverted.Contains(Vector2(1, 1)));
    EXPECT_TRUE(inverted.Contains(Vector2(1, 1), true));
}

TEST(RectBasics, OverlapsAndNormalizedPoints) {
    const Rect r(0, 0, 2, 2);
    EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));  // touching edges only
    EXPECT_FALSE(r.Overlaps(Rect(3, 3, -2, -2)));
    EXPECT_TRUE(r.Overlaps(Rect(3, 3, -2, -2), true));

    const Rect area(10, 20, 100, 50);
    EXPECT_EQ(Rect::NormalizedToPoint(area, Vector2(0.5f, 1.0f)), Vector2(60, 70));
    // Input is clamped to 0..1 first: (2, -1) becomes (1, 0), which is the corner (110, 20).
    EXPECT_EQ(Rect::NormalizedToPoint(area, Vector2(2.0f, -1.0f)), Vector2(110, 20));
    EXPECT_EQ(Rect::PointToNormalized(area, Vector2(35, 45)), Vector2(0.25f, 0.5f));
    EXPECT_EQ(Rect::PointToNormalized(area, Vector2(-100, 1000)), Vector2(0, 1));
}
