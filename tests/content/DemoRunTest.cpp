// The shipped islands played as the game starts them: the loader, the scripted oil run on island 1,
// quitting and starting again, and the island sequence.
#include <gtest/gtest.h>

#include "game/GameStatics.h"

#include <algorithm>
#include <set>
#include <string>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LevelComplite.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "support/WorldFixture.h"

namespace demo_run_test {

class ShippedRun : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ResetStatics();
        std::string error;
        const auto build = engine::AssetDatabase::ReadJson("scenes/build.json", error);
        ASSERT_TRUE(build) << error;
        int index = 0;
        for (const auto& path : (*build)["scenes"]) engine::SceneManager::RegisterScene(index++, path.get<std::string>());
    }
    void TearDown() override {
        engine::InputSystem::Get().SetScriptedJoystick({});
        engine::SceneManager::ClearRegistry();
        SaveDataManager::ResetCache();
        LiftController::ClearLifts();
        WorldFixture::TearDown();
    }

    static void ResetStatics() {
        game_test::ResetGameStatics();
        PlayerController::SetLiftMovement(false);
    }

    // Starts the game in scene 0 and waits for the loader to hand over; the build index of the island.
    int StartGame() {
        std::string error;
        EXPECT_NE(engine::SceneManager::LoadSceneNow(0, engine::LoadSceneMode::Single, error), nullptr) << error;
        for (int frame = 0; frame < 600; ++frame) {
            Step(1);
            if (!engine::SceneManager::GetSceneByBuildIndex(0) && GameController::Instance()) break;
        }
        EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the loader unloads itself";
        engine::Scene* island = engine::SceneManager::GetActiveScene();
        return island ? island->buildIndex() : -1;
    }

    // Quits the way the host does, then starts a fresh process state on the same data folder.
    void QuitAndRestart() {
        world->SendApplicationPause(true);
        world->SendApplicationQuit();
        world.reset();
        engine::PlayerPrefs::Close();
        engine::SceneManager::sceneLoaded().Clear();
        engine::SceneManager::sceneUnloaded().Clear();
        ResetStatics();
        engine::PlayerPrefs::Open(data.path());
        world = std::make_unique<engine::World>();
    }

    // Starts the shipped demo script from scene 0, seeded as islemine seeds a scripted run; the time
    // its last event is due.
    double StartDemo() {
        std::string error;
        auto script = engine::ScriptedInput::LoadFile(engine::AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
        EXPECT_TRUE(script) << error;
        if (!script) return 0;
        const double last = script->events().back().t;
        engine::InputSystem::Get().SetScript(std::move(*script));
        engine::Random::InitState(1);
        EXPECT_EQ(StartGame(), 1);
        return last;
    }

    // Plays the demo to its end (or until a time).
    void PlayDemo(double until = -1) {
        const double last = StartDemo();
        ASSERT_FALSE(HasFailure());
        const double end = until > 0 ? until : last + 2;
        startMoney = InventoryController::Money.Value();
        while (engine::Time::unscaledTime() < end) {
            Step(1);
            mine = mine || GameController::GameType() == GameType::Mine;
            deepest = std::min(deepest, PlayerController::Position().y);
        }
    }

    // The main camera has the character in its view and within its far clip (also the mine view's
    // shorter one when `mineFar`), with no collider in between.
    static ::testing::AssertionResult CameraSeesTheCharacter(bool mineFar) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return ::testing::AssertionFailure() << "no main camera";
        const engine::Vector3 chest = PlayerController::Position() + engine::Vector3{0, 1, 0};
        const engine::Vector3 eye = camera->transform()->position();
        const engine::Vector3 v = camera->WorldToViewportPoint(chest);
        const float far = mineFar ? std::min(camera->farClipPlane, CameraFollow::MINE_FAR_CAMERA) : camera->farClipPlane;
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1 || v.z < camera->nearClipPlane || v.z > far)
            return ::testing::AssertionFailure() << "the character is out of view at " << v.x << ", " << v.y << ", depth " << v.z;
        engine::RaycastHit hit;
        const engine::Vector3 to = chest - eye;
        if (engine::Physics::Raycast(eye, to, hit, to.magnitude(), engine::Physics::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore) &&
            hit.collider && !hit.collider->GetComponentInParent<PlayerController>())
            return ::testing::AssertionFailure() << "the view is blocked by " << hit.collider->gameObject()->name();
        return ::testing::AssertionSuccess();
    }

    static OilPumpTrigger* FirstPump() {
        for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>())
            if (pump->floorNumber == 1 && pump->HoleIndex == 0) return pump;
        return nullptr;
    }

    double startMoney = 0;
    bool mine = false;
    float deepest = 0;
};

TEST_F(ShippedRun, DemoBuysAPumpSellsTheTankAndUpgradesThePick) {
    PlayDemo();
    EXPECT_TRUE(engine::InputSystem::Get().script()->finished());
    EXPECT_TRUE(mine) << "the run reached the mine";
    EXPECT_LT(deepest, -3.5f) << "the lift rode down";
    OilPumpTrigger* pump = FirstPump();
    ASSERT_NE(pump, nullptr);
    EXPECT_TRUE(pump->IsBought());
    EXPECT_EQ(pump->CountOil(), 0) << "the tank took the whole pump";
    EXPECT_EQ(InventoryController::GetOilValue(), 0) << "the oil was sold";
    EXPECT_EQ(InventoryController::CountGems(), 0) << "the gems were sold";
    EXPECT_EQ(GameController::GamePickLevel, 1);
    EXPECT_GT(InventoryController::Money.Value(), startMoney);
    EXPECT_EQ(GameController::GameType(), GameType::Base) << "the run ended back on the base";
    EXPECT_FALSE(PlayerController::LiftMovement());
}

TEST_F(ShippedRun, CameraSeesTheCharacterOnTheBaseAndInTheMineAfterTheRide) {
    StartDemo();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_TRUE(CameraSeesTheCharacter(false)) << "on the base";
    auto arrived = [] {
        const CameraFollow* camera = CameraFollow::Instance();
        return GameController::GameType() == GameType::Mine && !PlayerController::LiftMovement() && camera && !camera->IsSweeping();
    };
    for (int frame = 0; frame < 600 && !arrived(); ++frame) Step(1);
    ASSERT_TRUE(arrived()) << "the demo never rode down into the mine";
    Step(2);
    EXPECT_LT(PlayerController::Position().y, -3.5f);
    EXPECT_TRUE(CameraSeesTheCharacter(true)) << "in the mine";
}

}  // namespace demo_run_test
