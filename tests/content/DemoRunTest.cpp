// The shipped demo input plays island 1: down the lift, digging, and back up to the base.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "support/WorldFixture.h"

namespace demo_run_test {

class DemoRun : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SaveDataManager::ResetCache();
        LevelSpawner::twoLastLevelIndexes = {0, 0};
        GameController::GameFloorLevel = GameController::GameBalonLevel = GameController::GamePickLevel = 0;
        GameController::CountFloor = GameController::LevelIdleIncoming = 0;
        GameController::IdleOpen = GameController::IsClearPrefs = false;
        EventManager::ClearAllActions();
        LiftController::ClearLifts();
        PlayerController::SetLiftMovement(false);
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
};

TEST_F(DemoRun, OilRunGoesDownDigsAndComesBack) {
    std::string error;
    auto script = engine::ScriptedInput::LoadFile(engine::AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
    ASSERT_TRUE(script) << error;
    const double length = script->events().back().t;
    ASSERT_NE(engine::SceneManager::LoadSceneNow(1, engine::LoadSceneMode::Single, error), nullptr) << error;
    engine::InputSystem::Get().SetScript(std::move(*script));
    Step(1);
    const engine::Vector3 spawn = PlayerController::Position();
    bool mine = false;
    float deepest = 0, farthest = 0;
    for (int frame = 0; frame < static_cast<int>((length + 2) * 60); ++frame) {
        Step(1);
        mine = mine || GameController::GameType() == GameType::Mine;
        deepest = std::min(deepest, PlayerController::Position().y);
        farthest = std::max(farthest, engine::Vector3::Distance(PlayerController::Position(), spawn));
    }
    EXPECT_TRUE(engine::InputSystem::Get().script()->finished());
    EXPECT_GT(farthest, 2.0f) << "the character moved";
    EXPECT_TRUE(mine) << "the run reached the mine";
    EXPECT_LT(deepest, -3.5f) << "the lift rode down";
    EXPECT_EQ(GameController::GameType(), GameType::Base) << "the run ended back on the base";
    EXPECT_NEAR(PlayerController::Position().y, 0, 0.2f);
    EXPECT_FALSE(PlayerController::LiftMovement());
}

}  // namespace demo_run_test
