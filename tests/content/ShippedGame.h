// The shipped game started the way islemine starts it (scene 0, the 1/60 s frame step, the default
// headless screen), and a player's hands on it: joystick pushes and taps on UI buttons at their
// screen rectangles. The helpers read the world to decide where to go, but act only through input.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/GameStatics.h"
#include "game/LevelController.h"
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
        engine::Application::SetPersistentDataPath(folder->string());
        engine::PlayerPrefs::Open(*folder);
        world = std::make_unique<engine::World>();
    }

    // --- The player's hands ---

    void Push(float h, float v) { engine::InputSystem::Get().SetScriptedJoystick({true, {h, v}}); }
    void LetGo() { engine::InputSystem::Get().SetScriptedJoystick({}); }

    // Runs frames until `done` holds or `seconds` of game time passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }

    static engine::Vector3 At() { return PlayerController::Position(); }
    // The island's shaft lift.
    static engine::Vector3 Lift() { return GameController::Level()->lifts[0]->transform()->position(); }

    // Where the character stands, for failure messages.
    static std::string Where() {
        const engine::Vector3 p = At();
        std::ostringstream out;
        out << "at (" << p.x << ", " << p.y << ", " << p.z << ") "
            << (GameController::GameType() == GameType::Mine ? "in the mine" : "on the base");
        return out.str();
    }

    // Walks on the base straight towards a point (its height ignored) until within `near`, then lets go.
    ::testing::AssertionResult WalkTo(engine::Vector3 target, const std::string& what, float near = 0.3f,
                                      float seconds = 15.0f) {
        const bool there = RunUntil([&] {
            const engine::Vector3 d{target.x - At().x, 0, target.z - At().z};
            if (d.magnitude() < near) return true;
            const engine::Vector3 dir = d.normalized();
            Push(dir.x, dir.z);
            return false;
        }, seconds);
        LetGo();
        if (there) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never reached " << what << ": stuck " << Where();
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
        Step(2);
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
    ::testing::AssertionResult Tap(engine::Button* button, const std::string& what) {
        if (!button || !button->gameObject()->activeInHierarchy())
            return ::testing::AssertionFailure() << what << " is not on the screen";
        auto* rect = button->GetComponent<engine::RectTransform>();
        if (!rect) return ::testing::AssertionFailure() << what << " has no rectangle";
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::InputSystem::Get().Queue(engine::InputEvent::PointerDown(middle));
        Step(1);
        engine::InputSystem::Get().Queue(engine::InputEvent::PointerUp(middle));
        Step(1);
        return ::testing::AssertionSuccess();
    }

    TempFolder other;
    const std::filesystem::path* folder = &data.path();
};

}  // namespace testing_support
