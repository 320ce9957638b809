// The shipped game started the way islemine starts it: the build's scenes, scene 0 first, frames
// stepped by the headless front, a data folder that survives quitting and starting again.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/GameController.h"
#include "game/GameStatics.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "support/WorldFixture.h"

namespace testing_support {

class ShippedGame : public WorldFixture {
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

    // One frame as islemine's frame loop runs it headless (its frame step follows the game's frame rate).
    void PlayFrame() {
        backend.PumpEvents(*world);
        world->Tick(backend.FrameDeltaTime());
    }

    // Starts the game in scene 0 and waits for the loader to hand over; the build index of the island.
    int StartGame() {
        std::string error;
        EXPECT_NE(engine::SceneManager::LoadSceneNow(0, engine::LoadSceneMode::Single, error), nullptr) << error;
        for (int frame = 0; frame < 600; ++frame) {
            PlayFrame();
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
        engine::Application::SetPersistentDataPath(folder->string());
        engine::PlayerPrefs::Open(*folder);
        world = std::make_unique<engine::World>();
    }

    TempFolder other;
    const std::filesystem::path* folder = &data.path();
    engine::HeadlessBackend backend;
};

}  // namespace testing_support
