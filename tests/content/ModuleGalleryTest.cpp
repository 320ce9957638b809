// The module gallery scene: one of each module-kit component with its settings, loaded and run the way
// the game runs (frame step and screen of the shipped game), without a load error or a callback error.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "support/WorldFixture.h"

namespace content_test {

class ModuleGalleryTest : public testing_support::WorldFixture {};

TEST_F(ModuleGalleryTest, LoadsAndRunsWithOneOfEachModule) {
    std::string error;
    const auto document = engine::AssetDatabase::ReadJson("scenes/module_gallery.json", error);
    ASSERT_TRUE(document) << error;
    engine::Scene* scene =
        engine::SceneManager::LoadSceneFromDocument(*document, "module_gallery", 99, engine::LoadSceneMode::Single, error);
    ASSERT_TRUE(scene) << error;

    // Every kit component the gallery names is a registered type placed once or more.
    const char* kinds[] = {"SmoothTrail", "Timer", "TransformRatioController", "Magnet", "AutoTorque",
                           "ClampRigidbodySpeed", "MaxDepenetrationVelocity", "ObjectsInSphereTracker",
                           "MovementDirectionTracker", "Trajectory", "RotateByStepsOnTap", "DragInputController",
                           "SwypeInputController", "WorldTouchInputController", "JoystickSphereTriggers", "CursorMover",
                           "RotateByInput", "TransformChasingCamera", "RefVector3ChasingCamera",
                           "ScriptableVector3ChasingCamera", "MeshBender", "ObjectsGrid", "ObjectsSpawner",
                           "ChildrenSwapper", "AssignCurrentMaterialOnAwake", "AssignNextMaterialOnAwake",
                           "RepeatPosition", "RandomAnimationStartTime", "MeshData", "DebugDrawer", "RadialProgressBar",
                           "ButtonPopupOnClick", "ButtonSpriteSwapper", "OpenURLButton", "OpenHyperlinks",
                           "MaterialColorChanger", "NoFog", "ParticlesContainer", "OfflineTimeTracker"};
    const std::string text = document->dump();
    for (const char* kind : kinds) {
        EXPECT_TRUE(engine::TypeRegistry::FindByName(kind)) << kind;
        EXPECT_NE(text.find(std::string("\"type\":\"") + kind + "\""), std::string::npos) << kind << " not placed";
    }

    // A few seconds with a drag across the screen, as a player would touch it.
    auto& input = engine::InputSystem::Get();
    input.Queue(engine::InputEvent::PointerDown({300, 900}));
    Step(30);
    for (int i = 0; i < 30; ++i) {
        input.Queue(engine::InputEvent::PointerMove({300.0f + 10 * i, 900.0f + 5 * i}));
        Step();
    }
    input.Queue(engine::InputEvent::PointerUp({600, 1050}));
    Step(240);
    EXPECT_EQ(log.Errors(), 0) << (log.errors.empty() ? "" : log.errors.front());
    EXPECT_TRUE(engine::GameObject::Find("Dot(Clone)")) << "the spawner and the grid made their copies";
}

}  // namespace content_test
