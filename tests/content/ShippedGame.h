// The shipped game started the way islemine starts it (the build's scenes, scene 0 first, frames stepped
// by the headless front, the default headless screen, a data folder that survives quitting and starting
// again), and a player's hands on it (PlayBot): joystick pushes and taps on UI buttons at their screen
// rectangles. The helpers read the world to decide where to go, but act only through input.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/PlayBot.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "shell/ProcessState.h"
#include "support/WorldFixture.h"

namespace testing_support {

class ShippedGame : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterScenes();
    }
    // The shipped build list, as islemine registers it.
    void RegisterScenes() {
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

    // Quits the way the host does, then starts a fresh process state on the same data folder, `away`
    // later on the wall clock. The random stream carries on, so a seeded run stays reproducible.
    void QuitAndRestart(std::chrono::seconds away = {}) {
        world->SendApplicationPause(true);
        world->SendApplicationQuit();
        world.reset();
        const auto random = engine::Random::state();
        ProcessState::Reset();
        engine::Random::SetState(random);
        engine::Application::SetPersistentDataPath(folder->string());
        engine::PlayerPrefs::Open(*folder);
        RegisterScenes();
        world = std::make_unique<engine::World>();
        engine::WallClock::Advance(away);
    }

    // --- The player's hands ---

    void Push(float h, float v) { bot.Push(h, v); }
    void LetGo() { bot.LetGo(); }
    // Runs frames until `done` holds or `seconds` of game time passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) { return bot.RunUntil(done, seconds); }

    static engine::Vector3 At() { return PlayerController::Position(); }
    // The island's shaft lift.
    static engine::Vector3 Lift() { return GameController::Level()->lifts[0]->transform()->position(); }
    static std::string Where() { return PlayBot::Where(); }

    // Walks on the base straight towards a point (its height ignored) until within `near`, then lets go.
    ::testing::AssertionResult WalkTo(engine::Vector3 target, const std::string& what, float near = 0.3f,
                                      float seconds = 15.0f) {
        return bot.WalkTo(target, what, near, seconds);
    }

    // Walks along a mine floor (pushing left or right) until x passes `x`, digging on the way.
    ::testing::AssertionResult WalkAlongFloor(float x, const std::string& what, float seconds = 60.0f) {
        const float side = x > At().x ? 1.0f : -1.0f;
        const bool there = RunUntil([&] {
            if ((At().x - x) * side >= 0) return true;
            Push(side, 0);
            return false;
        }, seconds);
        LetGo();
        if (there) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never reached " << what << ": stuck " << Where();
    }

    // Waits until no lift carries the character (a ride it started by walking or pushing has ended).
    ::testing::AssertionResult RideEnds(const std::string& what, float seconds = 20.0f) {
        bot.Wait(2.0f / 60.0f);
        if (RunUntil([] { return !PlayerController::LiftMovement(); }, seconds)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the lift ride " << what << " never ended: " << Where();
    }

    // Holds a push in the lift until the ride it starts ends at the stop at height `y`.
    ::testing::AssertionResult RideTo(float y, float v, const std::string& what, float seconds = 30.0f) {
        const bool there = RunUntil([&] {
            if (!PlayerController::LiftMovement() && std::fabs(At().y - y) < 0.3f) return true;
            Push(0, v);
            return false;
        }, seconds);
        LetGo();
        if (there) return RideEnds(what);
        return ::testing::AssertionFailure() << "the lift never took the character " << what << ": " << Where();
    }

    // The button at a path under the island's UI, or null.
    static engine::Button* UiButton(const std::string& path) {
        engine::GameObject* ui = engine::GameObject::Find("UI");
        engine::Transform* t = ui ? ui->transform()->Find(path) : nullptr;
        return t ? t->GetComponent<engine::Button>() : nullptr;
    }

    // Presses and releases the pointer on the middle of a button's screen rectangle, as a finger would.
    ::testing::AssertionResult Tap(engine::Button* button, const std::string& what) { return bot.Tap(button, what); }

    TempFolder other;
    const std::filesystem::path* folder = &data.path();
    engine::HeadlessBackend backend;
    PlayBot bot{[this] { PlayFrame(); }};
};

}  // namespace testing_support
