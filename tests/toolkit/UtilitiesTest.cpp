#include <gtest/gtest.h>

#include "toolkit/LayerUtils.h"
#include "toolkit/VectorUtils.h"

using namespace Utilities;
using engine::Vector3;

TEST(Utilities, LayerMaskBitsAndUnknownLayers) {
    const struct {
        int mask, layer;
        bool in;
    } cases[] = {{1 << 1, 33, true}, {1 << 8, 8, true}, {1 << 8, 9, false}, {static_cast<int>(1u << 31), -1, false}, {~0, -1, false}};
    for (const auto& c : cases) EXPECT_EQ(LayerMaskExtension::IsInMask(c.mask, c.layer), c.in) << c.layer;
}

TEST(Utilities, VectorEdgeCases) {
    EXPECT_EQ(Vector3Utils::ToVector2({1, 2, 3}).y, 3);
    EXPECT_EQ(Vector3Utils::Normalize({1, 0, 0}, 0.00001f).x, 0);
    EXPECT_GT(Vector3Utils::Normalize({1, 0, 0}, 0.00002f).x, 1);
    EXPECT_THROW(Vector3Utils::ToVector3({1, 2, 3, 4}), std::out_of_range);
    EXPECT_EQ(Vector3Utils::ToVector3({1, 2}).z, 0);
    const Vector3 tenFromUp = Vector3Utils::RotateZ(Vector3::up() * 2, 10);
    EXPECT_NEAR((Vector3Utils::SnapTo(tenFromUp, 30) - Vector3::up() * 2).magnitude(), 0, 1e-4);
    const Vector3 hundred = Vector3Utils::RotateZ(Vector3::up(), 100);
    EXPECT_NEAR(Vector3::Angle(Vector3Utils::SnapTo(hundred, 90), Vector3::up()), 90, 1e-3);
    EXPECT_NEAR((Vector3Utils::SnapTo({1, 0, 0}, 90) - Vector3{1, 0, 0}).magnitude(), 0, 1e-5);
    const auto r = Vector2Utils::Rotate({0, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-5);
    EXPECT_NEAR(r.y, 0, 1e-5);
    EXPECT_EQ(Vector3Utils::ValueOfNonZeroAxis({0.0005f, -2, 7}), -2);
    EXPECT_EQ(FloatExtensions::ClampMagnitude(-5, 2), -2);
    EXPECT_EQ(FloatExtensions::ClampMagnitude(0.5f, 1, 3), 1);
    for (int i = 0; i < 50; ++i) {
        const int v = Vector2IntUtils::Random({3, 5});
        EXPECT_TRUE(v >= 3 && v <= 5);
    }
    EXPECT_FALSE(Vector2Utils::IsLinePoint({0, 0}, {0, 0}, {2, 0}, 0.01f));
    EXPECT_TRUE(Vector2Utils::IsLinePoint({1, 0}, {0, 0}, {2, 0}, 0.01f));
}
