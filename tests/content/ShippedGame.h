#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "game/GameController.h"

// The shipped game started the way islemine starts it: scenes by build index, then scene 0 (the loader).
namespace shipped_game {

inline ::testing::AssertionResult RegisterScenes() {
    std::string error;
    const auto build = engine::AssetDatabase::ReadJson("scenes/build.json", error);
    if (!build) return ::testing::AssertionFailure() << error;
    int index = 0;
    for (const auto& path : (*build)["scenes"]) engine::SceneManager::RegisterScene(index++, path.get<std::string>());
    return ::testing::AssertionSuccess();
}

// Loads scene 0 and steps frames until the loader has handed over; the island's build index.
inline int StartGame(const std::function<void()>& step) {
    std::string error;
    EXPECT_NE(engine::SceneManager::LoadSceneNow(0, engine::LoadSceneMode::Single, error), nullptr) << error;
    for (int frame = 0; frame < 600; ++frame) {
        step();
        if (!engine::SceneManager::GetSceneByBuildIndex(0) && GameController::Instance()) break;
    }
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the loader unloads itself";
    engine::Scene* island = engine::SceneManager::GetActiveScene();
    return island ? island->buildIndex() : -1;
}

}  // namespace shipped_game
