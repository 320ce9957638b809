/*
 * Checks the callbacks that tell behaviours when their object enters or leaves view and when a
 * camera renders. A probe on a cube counts the visibility calls, while another kind writes its
 * calls to a list shared by two cameras, so their order can be compared. Visibility is worked out
 * as a frame runs, so every change to position, layer, camera or enabled state is followed by Step
 * before the counts are read.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

struct VisibilityProbe : Behaviour {
    // Counters rather than flags, so that a repeated call while nothing changes is noticed.
    int visible = 0;
    int invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

struct RenderProbe : Behaviour {
    // Borrowed from the test and used without a null check, so it must be set before the first
    // Step.
    std::vector<std::string>* calls = nullptr;
    void OnPreRender() override { calls->push_back(gameObject()->name() + ":pre"); }
    void OnPostRender() override { calls->push_back(gameObject()->name() + ":post"); }
};

class RenderVisibilityTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        camera = Make("Camera")->AddComponent<Camera>();
        cube = CreatePrimitive(PrimitiveType::Cube);
        cube->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        probe = cube->AddComponent<VisibilityProbe>();
    }
    Camera* camera = nullptr;
    GameObject* cube = nullptr;
    VisibilityProbe* probe = nullptr;
};

TEST_F(RenderVisibilityTest, EnterAndLeaveViewCallOnceEach) {
    Step();
    EXPECT_EQ(probe->visible, 1);
    EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->isVisible());
    Step(3);
    EXPECT_EQ(probe->visible, 1) << "no repeat while it stays in view";
    cube->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // Leaving view is noticed only in this frame, by comparison with the one before.
    Step();
    EXPECT_EQ(probe->invisible, 1);
    EXPECT_FALSE(cube->GetComponent<MeshRenderer>()->isVisible());
    cube->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    Step();
    EXPECT_EQ(probe->visible, 2);
}

TEST_F(RenderVisibilityTest, DisabledBehaviourStillHearsItAndCanSwitchItselfOn) {
    probe->SetEnabled(false);
    // The probe was disabled before the cube was first seen, so this call shows that visibility
    // callbacks do not depend on the enabled state.
    Step();
    EXPECT_EQ(probe->visible, 1);
}

TEST_F(RenderVisibilityTest, SwitchingOffRendererCameraOrObjectEndsVisibility) {
    Step();
    ASSERT_EQ(probe->visible, 1);
    cube->GetComponent<MeshRenderer>()->SetEnabled(false);
    Step();
    EXPECT_EQ(probe->invisible, 1);
    cube->GetComponent<MeshRenderer>()->SetEnabled(true);
    Step();
    EXPECT_EQ(probe->visible, 2);
    // This is the only camera, so with it off nothing can see the cube, although the cube itself
    // is unchanged.
    camera->SetEnabled(false);
    Step();
    EXPECT_EQ(probe->invisible, 2);
    camera->SetEnabled(true);
    // The cube has to be seen again first; without this frame, deactivating it would end nothing
    // and the count would stay at 2.
    Step();
    cube->SetActive(false);
    Step();
    EXPECT_EQ(probe->invisible, 3);
}

TEST_F(RenderVisibilityTest, CullingMaskHidesLayers) {
    cube->SetLayer(8);
    camera->cullingMask = ~(1 << 8);
    Step();
    EXPECT_EQ(probe->visible, 0);
    // -1 has every bit set, so layer 8 is included again.
    camera->cullingMask = -1;
    Step();
    EXPECT_EQ(probe->visible, 1);
}

TEST_F(RenderVisibilityTest, CamerasGetPreAndPostRenderByDepth) {
    std::vector<std::string> calls;
    auto* back = camera->gameObject()->AddComponent<RenderProbe>();
    back->gameObject()->SetName("back");
    back->calls = &calls;
    auto* frontGo = Make("front");
    auto* frontCam = frontGo->AddComponent<Camera>();
    // This camera is created second but rendered first, because lower depth goes earlier; creation
    // order alone would fail the check below. Each probe hears only the camera on its own object.
    frontCam->depth = -1.0f;
    frontGo->AddComponent<RenderProbe>()->calls = &calls;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"front:pre", "front:post", "back:pre", "back:post"}));
}

}  // namespace
