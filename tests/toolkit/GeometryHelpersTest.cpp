/*
 * Checks the geometry, rounding, bounds, camera and canvas helpers against small cases with known
 * answers. Pure calculations run as plain tests, while those that need scene objects or the
 * captured log use a fixture with a world. The main camera is cached in a static member that
 * outlives a single test, so the fixture clears it during teardown. Canvas positions depend on a
 * screen size and a main camera, which that test sets up before it asks for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"
#include "toolkit/BoundsUtils.h"
#include "toolkit/CameraUtils.h"
#include "toolkit/CanvasUtils.h"
#include "toolkit/DoubleUtils.h"
#include "toolkit/MathUtils.h"

namespace geometry_helpers_test {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;
using Utilities::BoundsUtils;
using Utilities::CameraUtils;
using Utilities::CanvasUtils;
using Utilities::DoubleUtils;
using Utilities::MathUtils;

// A NaN component makes the comparison false, so an undefined point can't pass as near. The limit
// itself is excluded.
bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) { return (a - b).magnitude() < eps; }
bool Near(Vector2 a, Vector2 b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }

TEST(GeometryHelpersTest, SegmentIntersections) {
    const struct {
        Vector2 p1, p2, p3, p4;
        bool hit;
        Vector2 at;
    } cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},      // parallel
        {{0, 0}, {2, 0}, {2, 0}, {2, 5}, true, {2, 0}},       // touching at an end
        {{0, 0}, {2, 0}, {3, -1}, {3, 1}, false, {0, 0}},     // beyond the first segment
        {{0, 0}, {2, 0}, {1, 0.5f}, {1, 2}, false, {0, 0}},   // beyond the second segment
    };
    for (const auto& c : cases) {
        // Starting from (9, 9) shows that a miss also writes the output: it must read (0, 0)
        // afterwards, not the old content.
        Vector2 at{9, 9};
        EXPECT_EQ(MathUtils::LinesIntersection(c.p1, c.p2, c.p3, c.p4, at), c.hit) << c.p3.x << "," << c.p3.y;
        EXPECT_TRUE(Near(at, c.at)) << at.x << "," << at.y;
    }
}

TEST(GeometryHelpersTest, LineThroughSphereAndCircle) {
    // The second argument is a direction, not an end point: the line is start + t * direction.
    // Here x = -2 + 4t meets the sphere at t 0.25 and 0.75, both 0.25 away from 0.5.
    const auto two = MathUtils::FindLineSphereIntersections({-2, 0, 0}, {4, 0, 0}, {0, 0, 0}, 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(Near(two[0], {1, 0, 0}));  // a tie: the second root first
    EXPECT_TRUE(Near(two[1], {-1, 0, 0}));
    const auto nearer = MathUtils::FindLineSphereIntersections({-1.5f, 0, 0}, {2, 0, 0}, {0, 0, 0}, 1);
    ASSERT_EQ(nearer.size(), 2u);
    EXPECT_TRUE(Near(nearer[0], {-1, 0, 0}));  // t 0.25 is nearer to 0.5 than t 1.25
    // At height 1 the line only touches the sphere, so the two roots fall together and one point
    // is returned. At height 3 there is none.
    EXPECT_EQ(MathUtils::FindLineSphereIntersections({-2, 1, 0}, {4, 0, 0}, {0, 0, 0}, 1).size(), 1u);
    EXPECT_TRUE(MathUtils::FindLineSphereIntersections({-2, 3, 0}, {4, 0, 0}, {0, 0, 0}, 1).empty());

    Vector2 a, b;
    // This variant takes two points on the line instead of a direction, and returns the number of
    // hits. The hit further along from the first point to the second comes first.
    EXPECT_EQ(MathUtils::FindLineCircleIntersections({0, 0}, 1, {-2, 0}, {2, 0}, a, b), 2);
    EXPECT_TRUE(Near(a, {1, 0}));
    EXPECT_TRUE(Near(b, {-1, 0}));
    EXPECT_EQ(MathUtils::FindLineCircleIntersections({0, 0}, 1, {-2, 1}, {2, 1}, a, b), 1);
    EXPECT_TRUE(Near(a, {0, 1}));
    // Outputs without a hit are set to NaN, so a caller has to go by the returned count before
    // using them.
    EXPECT_TRUE(std::isnan(b.x) && std::isnan(b.y));
    // Two equal points give no direction, which counts as no hit instead of dividing by zero.
    EXPECT_EQ(MathUtils::FindLineCircleIntersections({0, 0}, 1, {1, 1}, {1, 1}, a, b), 0);  // no line
    EXPECT_TRUE(std::isnan(a.x) && std::isnan(b.y));
    EXPECT_EQ(MathUtils::FindLineCircleIntersections({0, 0}, 1, {-2, 3}, {2, 3}, a, b), 0);
}

class GeometryHelpersWorld : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        // The cache is static and would otherwise carry a camera of this world into the next test,
        // so it is cleared before the world is taken down.
        CameraUtils::mainCamera = nullptr;
        WorldFixture::TearDown();
    }
    engine::Camera* MakeMainCamera(Vector3 at) {
        auto* o = Make("Main Camera");
        o->SetTag("MainCamera");
        o->transform()->SetPosition(at);
        return o->AddComponent<engine::Camera>();
    }
};

TEST_F(GeometryHelpersWorld, SquareEquationRootsAndDistances) {
    // x² - 3x + 2 has discriminant 9 - 8 = 1, so the roots are (3 + 1) / 2 = 2 and (3 - 1) / 2 =
    // 1, the larger first. Both are also written to the log, which is why this test uses the
    // fixture.
    const auto roots = MathUtils::SolveSquareEquation(1, -3, 2);
    EXPECT_FLOAT_EQ(roots[0], 2);
    EXPECT_FLOAT_EQ(roots[1], 1);
    EXPECT_TRUE(log.Contains("root 1 = 2"));
    EXPECT_TRUE(log.Contains("root 2 = 1"));
    // x² + 1 has discriminant -4: there is no real root, and both entries are NaN.
    const auto none = MathUtils::SolveSquareEquation(1, 0, 1);
    EXPECT_TRUE(std::isnan(none[0]) && std::isnan(none[1]));
    EXPECT_TRUE(log.Contains("root 1 = NaN"));

    // The distance is to the segment between the two points. Past an end it is measured to that
    // end: from (-3, 4) to (0, 0) it is 5, though the endless line is only 4 away.
    EXPECT_FLOAT_EQ(MathUtils::DistanceToLine({1, 1, 0}, {0, 0, 0}, {2, 0, 0}), 1);
    EXPECT_FLOAT_EQ(MathUtils::DistanceToLine({5, 0, 0}, {0, 0, 0}, {2, 0, 0}), 3);   // past an end
    EXPECT_FLOAT_EQ(MathUtils::DistanceToLine({-3, 4, 0}, {0, 0, 0}, {2, 0, 0}), 5);
    // A segment of no length gives NaN, so callers have to rule out equal end points or test the
    // result.
    EXPECT_TRUE(std::isnan(MathUtils::DistanceToLine({1, 1, 0}, {0, 0, 0}, {0, 0, 0})));
}

TEST(GeometryHelpersTest, RoundingHalvesToEven) {
    const struct {
        float value;
        int toInt;
    } floats[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.4f, 1}, {-1.6f, -2}};
    for (const auto& c : floats) {
        EXPECT_EQ(MathUtils::RoundToInt(c.value), c.toInt) << c.value;
        EXPECT_EQ(MathUtils::Round(c.value), static_cast<float>(c.toInt)) << c.value;
        EXPECT_EQ(DoubleUtils::Round(static_cast<double>(c.value)), c.toInt) << c.value;
    }
    EXPECT_EQ(MathUtils::FloorToInt(-0.5f), -1);
    // Scaled by 10 this is 12.5, a tie that goes to the even 12 and back to 1.2.
    EXPECT_FLOAT_EQ(MathUtils::Round(1.25f, 1), 1.2f);
    // 0.375 and 0.125 are exact in binary, so 37.5 and 12.5 are true ties: one goes up to 38, the
    // other down to 12.
    EXPECT_DOUBLE_EQ(DoubleUtils::Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(DoubleUtils::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(DoubleUtils::Round(1e300, 20), 1e300);  // scaled out of range: unchanged

    EXPECT_EQ(MathUtils::Pow(2.0f, 0), 1);
    EXPECT_EQ(MathUtils::Pow(2.0f, -3), 1);
    EXPECT_EQ(MathUtils::Pow(2.0f, 5), 32);
    EXPECT_FLOAT_EQ(MathUtils::Pow(4.0f, 0.5f), 2);
    EXPECT_EQ(MathUtils::Abs(-3.0f), 3);

    EXPECT_EQ(DoubleUtils::FloorToInt(-1.5), -2);
    EXPECT_EQ(DoubleUtils::CeilToInt(-1.5), -1);
    // 5e9 doesn't fit in 32 bits, so these cases show that the 64-bit variants keep the full
    // value.
    EXPECT_EQ(DoubleUtils::FloorToInt64(5e9), 5000000000);
    EXPECT_EQ(DoubleUtils::CeilToInt64(-5e9 - 0.5), -5000000000);
    // 4500000000.5 is a tie as well, and the even neighbour is the lower one.
    EXPECT_EQ(DoubleUtils::RoundToInt64(4.5e9 + 0.5), 4500000000.0);
    // Out of range and NaN saturate rather than wrap.
    EXPECT_EQ(DoubleUtils::FloorToInt(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(DoubleUtils::CeilToInt(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(DoubleUtils::RoundToInt(3e9), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(DoubleUtils::FloorToInt64(1e30), std::numeric_limits<int64_t>::max());
    // NaN lies beyond neither end of the range, so it becomes 0 instead of a limit.
    EXPECT_EQ(DoubleUtils::FloorToInt(std::nan("")), 0);
    EXPECT_FLOAT_EQ(DoubleUtils::ToFloat(0.1), 0.1f);
}

TEST(GeometryHelpersTest, BoxCornersEnclosingBoxesAndJoins) {
    // The arguments are centre and full size, so the box runs from (0, 0, 0) to (2, 4, 6).
    const Bounds box({1, 2, 3}, {2, 4, 6});
    const auto corners = BoundsUtils::GetCorners(box);
    // The order is part of what is checked: first the four corners at the largest x, then the four
    // at the smallest. Both groups go around the face in the same y and z order.
    const Vector3 expected[] = {{2, 4, 6}, {2, 4, 0}, {2, 0, 0}, {2, 0, 6}, {0, 4, 6}, {0, 4, 0}, {0, 0, 0}, {0, 0, 6}};
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Near(corners[i], expected[i])) << i;
    const Bounds back = BoundsUtils::GetAABB(corners);
    EXPECT_TRUE(Near(back.center, box.center));
    EXPECT_TRUE(Near(back.extents, box.extents));
    const Bounds empty = BoundsUtils::GetAABB(std::span<const Vector3>{});
    // No points give an inverted box with min above max, which a caller can recognise as empty.
    EXPECT_GT(empty.min().x, empty.max().x);

    // A unit cube turned 45 degrees about y spans sqrt(2) in x and z.
    const Bounds turned = BoundsUtils::GetAABB({5, 0, 0}, {0.5f, 0.5f, 0.5f}, engine::Quaternion::Euler({0, 45, 0}));
    EXPECT_TRUE(Near(turned.center, {5, 0, 0}));
    // The second argument holds half sizes. A corner 0.5 out in both x and z lies 0.5 * sqrt(2) =
    // sqrt(0.5) from the y axis, and the turn puts it right on x or z.
    EXPECT_TRUE(Near(turned.extents, {std::sqrt(0.5f), 0.5f, std::sqrt(0.5f)}));

    // Rebuilding such decimals from min and max could change their last bits. A single box must
    // come back equal, so the checks below compare directly and not through Near.
    const Bounds odd({0.1f, 0.2f, 0.3f}, {0.7f, 0.11f, 0.13f});
    const Bounds one[] = {odd};
    const Bounds joined1 = BoundsUtils::JoinBounds(one);
    EXPECT_EQ(joined1.center, odd.center);
    EXPECT_EQ(joined1.extents, odd.extents);
    const Bounds two[] = {Bounds({0, 0, 0}, {2, 2, 2}), Bounds({3, 0, 0}, {2, 4, 2})};
    const Bounds joined = BoundsUtils::JoinBounds(two);
    // The boxes cover x from -1 to 1 and from 2 to 4; the join also spans the gap between them. In
    // y the taller second box decides.
    EXPECT_TRUE(Near(joined.min(), {-1, -2, -1}));
    EXPECT_TRUE(Near(joined.max(), {4, 2, 1}));
    EXPECT_THROW(BoundsUtils::JoinBounds(std::span<const Bounds>{}), std::out_of_range);
}

TEST_F(GeometryHelpersWorld, MainCameraIsCachedUntilItGoes) {
    // Without a main camera the lookup gives null, and the visibility helpers log that and answer
    // false instead of failing.
    EXPECT_EQ(CameraUtils::MainCamera(), nullptr);
    EXPECT_FALSE(CameraUtils::IsInMainCameraViewport({0, 0, 5}));
    EXPECT_FALSE(BoundsUtils::IsVisibleByMainCamera(Bounds({0, 0, 5}, {1, 1, 1})));
    EXPECT_TRUE(log.Contains("no main camera"));

    // The earlier null was not kept: a camera made later is found by the next call.
    auto* camera = MakeMainCamera({0, 0, 0});
    EXPECT_EQ(CameraUtils::MainCamera(), camera);
    auto* second = MakeMainCamera({0, 0, 0});
    EXPECT_EQ(CameraUtils::MainCamera(), camera);  // kept
    EXPECT_TRUE(CameraUtils::IsInMainCameraViewport({0, 0, 5}));
    EXPECT_FALSE(CameraUtils::IsInMainCameraViewport({100, 0, 5}));
    EXPECT_TRUE(BoundsUtils::IsVisibleByMainCamera(Bounds({0, 0, 5}, {1, 1, 1})));
    EXPECT_FALSE(BoundsUtils::IsVisibleByMainCamera(Bounds({0, 0, -5}, {1, 1, 1})));  // behind
    // Planes worked out once can be used for many boxes, which saves extracting them again for
    // each test.
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    EXPECT_TRUE(BoundsUtils::IsVisibleByCamera(Bounds({0, 0, 5}, {1, 1, 1}), planes));

    engine::Object::DestroyImmediate(camera->gameObject());
    EXPECT_EQ(CameraUtils::MainCamera(), second);  // never the destroyed one

    second->orthographic = true;
    second->orthographicSize = 5;
    second->SetAspect(2);
    second->transform()->SetPosition({1, 2, 3});
    // The orthographic size is half the view's height, 5, and the aspect of 2 makes half the width
    // 10. The box is flat in z and centred on the camera.
    const Bounds view = CameraUtils::Bounds(*second);
    EXPECT_TRUE(Near(view.center, {1, 2, 3}));
    EXPECT_TRUE(Near(view.extents, {10, 5, 0}));
}

TEST_F(GeometryHelpersWorld, PositionsOnAnOverlayCanvasOnly) {
    engine::Screen::SetSize(800, 600);
    MakeMainCamera({0, 0, -10});
    auto* canvasObject = Make("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    const Vector2 size = CanvasUtils::CanvasSize(*canvas);
    EXPECT_GT(size.x, 0);
    EXPECT_GT(size.y, 0);
    // The camera's target sits in the middle of the canvas.
    auto* target = Make("Target");
    // Both the new target and the given zero vector stand at the world origin, straight ahead of
    // the camera at z -10, which maps to half the canvas size.
    EXPECT_TRUE(Near(CanvasUtils::PositionInCanvas(*target->transform(), *canvas), size * 0.5f));
    EXPECT_TRUE(Near(CanvasUtils::PositionInCanvas(*target->transform(), *canvas),
                     CanvasUtils::PositionInCanvas(Vector3::zero(), *canvas)));

    // The canvas above kept its default mode, which was accepted. The other two modes must throw,
    // and the try block is there because the message is compared too; a call that returns normally
    // is reported as a failure.
    for (auto mode : {engine::RenderMode::ScreenSpaceCamera, engine::RenderMode::WorldSpace}) {
        canvas->renderMode = mode;
        try {
            CanvasUtils::PositionInCanvas(Vector3::zero(), *canvas);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Canvas must be Overlay.");
        }
    }
}

}  // namespace geometry_helpers_test
