// What a camera's draw list holds, built headless: what is in view and on the camera's layers, lit by
// the first directional light, opaque before transparent ones sorted farthest first, back faces culled
// unless the material asks for both sides.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// SetUp gives each test a fresh camera, and the test then places cubes and builds the list itself.
// The expected results put the view along +z: a cube at z = 10 is drawn and one at z = -10 is not.
class DrawListTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        camera = Make("Camera")->AddComponent<Camera>();
    }
    // Hands back the renderer rather than the object, because list items name their renderer as
    // source; the object stays reachable through gameObject().
    MeshRenderer* Cube(Vector3 at) {
        GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
        cube->transform()->SetPosition(at);
        return cube->GetComponent<MeshRenderer>();
    }
    // A shared material kept alive by the test.
    Material* Paint(MeshRenderer* r, const std::string& shader, Color color, int queue = -1) {
        // The vector owns the materials through unique_ptr, so when it grows only the pointers
        // move and every Material* returned earlier stays valid.
        materials.push_back(std::make_unique<Material>(shader));
        Material* m = materials.back().get();
        m->SetColor(color);
        // The default of -1 leaves the choice to the shader and colour, while a value of 0 or more
        // in these tests overrides both.
        m->renderQueue = queue;
        r->SetSharedMaterial(Ptr<Material>(m));
        return m;
    }
    // The list reflects the world at the moment of the call, so arrange objects, layers and lights
    // first.
    DrawList Build() { return DrawList::Build(*camera); }

    Camera* camera = nullptr;
    std::vector<std::unique_ptr<Material>> materials;
};

TEST_F(DrawListTest, HoldsWhatIsInViewOnTheCamerasLayers) {
    MeshRenderer* ahead = Cube({0, 0, 10});
    MeshRenderer* behind = Cube({0, 0, -10});
    // The cubes that should be left out for other reasons sit only one unit off the axis at depth
    // 10, so that position is not what excludes them.
    MeshRenderer* otherLayer = Cube({1, 0, 10});
    otherLayer->gameObject()->SetLayer(5);
    // Clears bit 5 and keeps all the others, so layer 5 is skipped while the untouched cube ahead
    // is still drawn.
    camera->cullingMask = ~(1 << 5);
    MeshRenderer* switchedOff = Cube({-1, 0, 10});
    switchedOff->SetEnabled(false);
    MeshRenderer* inactive = Cube({0, 1, 10});
    inactive->gameObject()->SetActive(false);

    const DrawList list = Build();
    EXPECT_TRUE(list.Draws(*ahead));
    EXPECT_FALSE(list.Draws(*behind)) << "behind the camera";
    EXPECT_FALSE(list.Draws(*otherLayer)) << "a layer the camera leaves out";
    EXPECT_FALSE(list.Draws(*switchedOff));
    EXPECT_FALSE(list.Draws(*inactive));
}

// Transparency as the material declares it, and two sides only where it asks.
TEST_F(DrawListTest, MaterialsDecideTransparencyAndSides) {
    struct Case {
        const char* shader;
        float alpha;
        int queue;
        float cull;  // < 0: not set
        bool transparent;
        bool twoSided;
    };
    // Rows with a queue of 0 or more show that it decides alone: 2450 makes a transparent shader
    // opaque, and 3000 makes an opaque colour transparent. The cull values show 0 as two-sided and
    // 2 as one-sided.
    const Case cases[] = {
        {"Standard", 1.0f, -1, -1, false, false},
        {"Standard", 0.5f, -1, -1, true, false},          // see-through colour
        {"Legacy Shaders/Transparent/Diffuse", 1.0f, -1, -1, true, false},
        {"Sprites/Default", 1.0f, -1, 0, true, true},
        {"Standard", 0.5f, 2000, -1, false, false},        // the queue wins over the colour
        {"Unlit/Transparent", 1.0f, 2450, -1, false, false},
        {"Standard", 1.0f, 3000, 2, true, false},
        {"Standard", 1.0f, -1, 0, false, true},             // "_Cull" off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shader) + " alpha " + std::to_string(c.alpha) + " queue " + std::to_string(c.queue));
        Material m(c.shader);
        m.SetColor({1, 1, 1, c.alpha});
        m.renderQueue = c.queue;
        // Left unset for negative values, so those rows test what the shader gives by itself.
        if (c.cull >= 0) m.SetFloat("_Cull", c.cull);
        EXPECT_EQ(DrawList::IsTransparent(&m), c.transparent);
        EXPECT_EQ(DrawList::IsTwoSided(&m), c.twoSided);
    }
    // A missing material counts as opaque and one-sided, and must not be dereferenced.
    EXPECT_FALSE(DrawList::IsTransparent(nullptr));
    EXPECT_FALSE(DrawList::IsTwoSided(nullptr));
}

TEST_F(DrawListTest, TransparentItemsComeFarthestFirstAfterTheOpaqueOnes) {
    MeshRenderer* solid = Cube({0, 0, 30});
    // The near cube is created before the far one, so keeping creation order would fail the
    // sorting check below.
    MeshRenderer* nearGlass = Cube({0, 0, 5});
    MeshRenderer* farGlass = Cube({0, 0, 20});
    Paint(solid, "Standard", {1, 1, 1, 1});
    Paint(nearGlass, "Standard", {1, 1, 1, 0.5f});
    Paint(farGlass, "Standard", {1, 1, 1, 0.5f});

    const DrawList list = Build();
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(list.opaque().size(), 1u);
    EXPECT_EQ(list.opaque()[0].source, solid);
    EXPECT_FALSE(list.opaque()[0].twoSided);
    ASSERT_EQ(list.transparent().size(), 2u);
    EXPECT_EQ(list.transparent()[0].source, farGlass);
    EXPECT_EQ(list.transparent()[1].source, nearGlass);
}

TEST_F(DrawListTest, LitByTheFirstEnabledDirectionalLight) {
    RenderSettings::ambientLight = Color{0.2f, 0.2f, 0.4f, 1};
    RenderSettings::ambientIntensity = 0.5f;
    // The point light and the disabled directional light are made before the sun, so taking simply
    // the first light, or the first directional one, would give the wrong result.
    auto* point = Make("Lamp")->AddComponent<Light>();
    point->type = LightType::Point;
    auto* off = Make("Off")->AddComponent<Light>();
    off->type = LightType::Directional;
    off->SetEnabled(false);
    auto* sun = Make("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->color = Color{1, 0.5f, 0.5f, 1};
    sun->intensity = 2;
    // A quarter turn about x swings the forward axis from +z to -y; the check allows 1e-4 for
    // rounding in the rotation.
    sun->transform()->SetRotation(Quaternion::Euler(90, 0, 0));

    const DrawList list = Build();
    EXPECT_NEAR(list.light().direction.y, -1.0f, 1e-4f) << "the sun looks down";
    // Light colour is multiplied by intensity and not clamped to 1: red is 1 * 2 = 2 and green 0.5
    // * 2 = 1. Ambient works the same way, with blue 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(list.light().color.r, 2.0f);
    EXPECT_FLOAT_EQ(list.light().color.g, 1.0f);
    EXPECT_FLOAT_EQ(list.ambient().b, 0.2f);
}

}  // namespace
