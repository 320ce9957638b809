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
#include "engine/scene/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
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

    // Plays the shipped demo script from scene 0, seeded as islemine seeds a scripted run.
    void PlayDemo(double until = -1) {
        std::string error;
        auto script = engine::ScriptedInput::LoadFile(engine::AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
        ASSERT_TRUE(script) << error;
        const double end = until > 0 ? until : script->events().back().t + 2;
        engine::InputSystem::Get().SetScript(std::move(*script));
        engine::Random::InitState(1);
        ASSERT_EQ(StartGame(), 1);
        startMoney = InventoryController::Money.Value();
        while (engine::Time::unscaledTime() < end) {
            Step(1);
            mine = mine || GameController::GameType() == GameType::Mine;
            deepest = std::min(deepest, PlayerController::Position().y);
        }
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

}  // namespace demo_run_test
