// islemine's scripted demo in a 540 x 1170 window: with --input the window steps frames by the fixed
// frame time and scales the script's taps, so the run ends as the headless one does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameHost.h"
#include "engine/core/JsonText.h"
#include "engine/input/Screen.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "tests/game/GameStatics.h"

namespace {

using namespace engine;

TEST(WindowDemo, BuysAndDrainsThePumpAndBuysThePickWithMoneyAsHeadless) {
    // The last argument 0 keeps a value already set in the environment. It has to be set before
    // the backend creates its window.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const std::filesystem::path folder = std::filesystem::path(ISLE_DESKTOP_ARTIFACTS) / "data-window-demo";
    // Saves left by an earlier run would otherwise be loaded and change where the demo starts.
    std::filesystem::remove_all(folder);
    game_test::ResetGameStatics();
    PlayerController::SetLiftMovement(false);
    std::string error;
    const auto build = AssetDatabase::ReadJson("scenes/build.json", error);
    ASSERT_TRUE(build) << error;
    int index = 0;
    // Scenes get their build index from their place in the list, counted from 0.
    for (const auto& path : (*build)["scenes"]) SceneManager::RegisterScene(index++, path.get<std::string>());

    // islemine --data FOLDER --input content/demo/oil-run.input --seconds 62, in a 540 x 1170 window.
    SdlOptions window;
    window.width = 540;
    window.height = 1170;
    window.hidden = true;
    window.fixedFrameStep = true;
    RunOptions run;
    run.dataFolder = folder.string();
    run.inputFile = (AssetDatabase::ContentRoot() / "demo/oil-run.input").string();
    run.seconds = 62;
    {
        // The inner block destroys the backend before the shared engine state below is cleared.
        SdlBackend front(window);
        ASSERT_EQ(GameHost::Run(front, run), 0);
    }
    // Scenes, listeners, lifts, cached saves and assets live in statics that outlast the run, so
    // they are emptied here for whatever test comes next.
    SceneManager::ClearRegistry();
    SceneManager::sceneLoaded().Clear();
    SceneManager::sceneUnloaded().Clear();
    LiftController::ClearLifts();
    SaveDataManager::ResetCache();
    AssetDatabase::ClearAll();
    Screen::Reset();

    // Reopens the run's own folder, so the checks read what was saved there and not live game
    // objects.
    PlayerPrefs::Open(folder);
    const auto game = ParseJson(PlayerPrefs::GetString(SaveDataManager::kGameKey), error);
    const auto level = ParseJson(PlayerPrefs::GetString(SaveDataManager::kLevelKey), error);
    PlayerPrefs::Close();
    // Both documents must have parsed before they are dereferenced below.
    ASSERT_TRUE(game && level) << error;
    EXPECT_EQ((*game)["characterUpgrade"]["PickLevel"].get<int>(), 1);
    // The first pump of the first ground, the one the script buys and drains.
    const Json& pump = (*level)["Grounds"][0]["Oils"][0];
    EXPECT_TRUE(pump["Open"].get<bool>()) << "the tap on \"Buy pump\" hit in the window";
    EXPECT_EQ(pump["OilValue"].get<double>(), 0.0) << "the pump ran dry";
    std::ifstream in(folder / "analytics.jsonl");
    std::ostringstream analytics;
    analytics << in.rdbuf();
    // One search over the whole log: no event name starting with this prefix may occur, since a
    // pick paid for by an ad would leave one.
    EXPECT_EQ(analytics.str().find("click_ad_"), std::string::npos) << "the pick was paid with money";
}

}  // namespace
