#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalPublisherSdk.h"
#include "engine/store/PlayerPrefs.h"
#include "shell/ProcessState.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace testing_support {

// A headless world with a temporary data folder and captured log, in a fresh process state (before
// and after). Callback exceptions fail the test unless `expectCallbackErrors` is set.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        engine::Application::SetPersistentDataPath(data.path().string());
        engine::PlayerPrefs::Open(data.path());
        engine::Application::ClearQuitRequest();  // and the content error a failed scene load leaves
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        ProcessState::Reset();
        if (!expectCallbackErrors) {
            for (const auto& e : log.errors)
                if (e.rfind("Exception in", 0) == 0) ADD_FAILURE() << "callback error: " << e;
        }
    }

    // Runs frames of dt seconds.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world->Tick(dt);
    }
    // Runs frames until `seconds` of frame time passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }

    engine::GameObject* Make(const std::string& name = "Object") { return engine::GameObject::Create(name); }

    // The publisher SDK stand-in of this world and what it was asked (null if another SDK is installed).
    engine::LocalPublisherSdk* sdk() {
        return dynamic_cast<engine::LocalPublisherSdk*>(&engine::PublisherSdkService::Current());
    }

    LogCapture log;
    TempFolder data;
    std::unique_ptr<engine::World> world;
    bool expectCallbackErrors = false;
};

}  // namespace testing_support
