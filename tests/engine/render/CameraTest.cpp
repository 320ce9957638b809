/*
 * Checks the camera's conversions between world, viewport and screen space, the choice of the main
 * camera and the frustum test. The conversion tests go one way and back again, so an error in
 * either direction shows up as a distance. SetUp fixes the screen at 800 by 600, since pixel
 * results depend on it, and TearDown resets that shared size before the world goes away.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(800, 600);
    }
    void TearDown() override {
        Screen::Reset();
        WorldFixture::TearDown();
    }
    // The camera is moved and turned about two axes, so a mistake in position or rotation cannot
    // cancel out as it could at the origin.
    Camera* MakeCamera(bool ortho) {
        auto* go = Make("Camera");
        go->transform()->SetPosition({1.0f, 2.0f, -5.0f});
        go->transform()->SetEulerAngles({15.0f, 30.0f, 0.0f});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        return cam;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, WorldToScreenRayPassesThroughThePoint) {
    const Vector3 points[] = {{1.0f, 2.0f, 5.0f}, {3.0f, 1.0f, 4.0f}, {-2.0f, 4.0f, 10.0f}, {6.0f, -1.0f, 20.0f}};
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera(ortho);
        for (const Vector3& p : points) {
            const Vector3 s = cam->WorldToScreenPoint(p);
            ASSERT_GT(s.z, 0.0f) << "point must be in front";
            const Ray ray = cam->ScreenPointToRay(s);
            // Distance of the point from the ray line.
            const Vector3 toP = p - ray.origin;
            // Taking away the part of toP along the ray leaves its distance from the line. This
            // holds only for a direction of unit length.
            const float along = Vector3::Dot(toP, ray.direction);
            EXPECT_GT(along, 0.0f);
            EXPECT_NEAR((toP - ray.direction * along).magnitude(), 0.0f, 1e-3f) << (ortho ? "ortho" : "persp");
            // And back from the screen point with its depth.
            ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f);
        }
        // Removes the perspective camera before the orthographic pass, so that each pass has one
        // camera.
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ViewportAndScreenRoundTripInsideTheCameraRect) {
    Camera* cam = MakeCamera(false);
    // The rect is in fractions of the screen: x = 0.25 * 800 = 200, y = 0.5 * 600 = 300, and the
    // view is 400 by 300 pixels. The aspect comes from this area, not from the whole screen.
    cam->rect = Rect(0.25f, 0.5f, 0.5f, 0.5f);
    const Rect px = cam->pixelRect();
    EXPECT_FLOAT_EQ(px.x, 200.0f);
    EXPECT_FLOAT_EQ(px.y, 300.0f);
    EXPECT_FLOAT_EQ(px.width, 400.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 300.0f);
    // The last point lies outside the view and must not be clamped: -0.5 maps to 200 - 200 = 0 and
    // 1.5 to 300 + 450 = 750. The z value passes through as depth.
    const Vector3 vps[] = {{0, 0, 1}, {1, 1, 2}, {0.5f, 0.25f, 3}, {-0.5f, 1.5f, 4}};
    for (const Vector3& v : vps) {
        const Vector3 s = cam->ViewportToScreenPoint(v);
        ExpectNear(cam->ScreenToViewportPoint(s), v, 1e-5f);
    }
    ExpectNear(cam->ViewportToScreenPoint({0.0f, 0.0f, 1.0f}), {200.0f, 300.0f, 1.0f});
    // The centre of the view lies straight ahead.
    const Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 7.0f;
    ExpectNear(cam->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7.0f});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* plain = MakeCamera(false);
    // An enabled camera without the tag does not count as main.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera(false);
    a->gameObject()->SetTag("MainCamera");
    Camera* b = MakeCamera(false);
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // One camera is disabled and the other sits on an inactive object; both are left out of the
    // list, and only the untagged one remains.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], plain);
}

TEST_F(CameraTest, FrustumPlanesTellInsideFromOutside) {
    auto* go = Make("Camera");
    auto* cam = go->AddComponent<Camera>();
    cam->farClipPlane = 100.0f;
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    // A box counts as inside as soon as part of it is within the planes. The one at 99.8 reaches
    // past the far plane at 100 and still passes, while the one at 150 lies wholly beyond it.
    struct Case {
        Vector3 centre;
        bool inside;
    } cases[] = {
        {{0, 0, 10}, true},     // ahead
        {{0, 0, -10}, false},   // behind
        {{0, 0, 0.1f}, true},   // touching the near plane
        {{0, 0, 150}, false},   // beyond far
        {{40, 0, 10}, false},   // far to the right
        {{0, 0, 99.8f}, true},  // crossing far
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.centre, Vector3::one())), c.inside)
            << c.centre.x << "," << c.centre.y << "," << c.centre.z;
}

}  // namespace
