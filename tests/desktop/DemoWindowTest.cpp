// The shipped demo run in a phone-sized window, the way `islemine --input content/demo/oil-run.input
// --seconds 62` runs it there (a fixed frame step for the scripted run, taps scaled to the window): it
// leaves the first pump bought and drained and the pick bought with money, as it does headless.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameHost.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/SaveDataManager.h"
#include "shell/ProcessState.h"

namespace {

class DemoWindow : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        ProcessState::Reset();
        std::filesystem::remove_all(data);
        std::string error;
        const auto build = engine::AssetDatabase::ReadJson("scenes/build.json", error);
        ASSERT_TRUE(build) << error;
        int index = 0;
        for (const auto& path : (*build)["scenes"]) engine::SceneManager::RegisterScene(index++, path.get<std::string>());
    }
    void TearDown() override { ProcessState::Reset(); }

    const std::filesystem::path data = std::filesystem::path(ISLE_DESKTOP_ARTIFACTS) / "data-demo";
};

TEST_F(DemoWindow, In540By1170BuysAndDrainsThePumpAndBuysThePickWithMoney) {
    engine::SdlOptions window;
    window.width = 540;
    window.height = 1170;
    window.fixedFrameStep = true;  // as islemine sets it for a scripted run
    engine::SdlBackend front(window);
    engine::RunOptions run;
    run.dataFolder = data.string();
    run.inputFile = (engine::AssetDatabase::ContentRoot() / "demo/oil-run.input").string();
    run.seconds = 62;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(engine::GameHost::Run(front, run), 0);
    std::printf("[ demo window ] 62 s of the demo in %.0f s of wall time, %lld frames drawn\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), front.framesPresented());

    // What the run saved on quitting.
    ProcessState::Reset();
    engine::PlayerPrefs::Open(data);
    const SaveData& game = SaveDataManager::GetSaveGameData();
    ASSERT_TRUE(game.characterUpgrade);
    EXPECT_EQ(game.characterUpgrade->PickLevel, 1) << "the pick upgrade was bought";
    ASSERT_TRUE(SaveDataManager::HasLevelData());
    const LevelData& level = SaveDataManager::GetLevelData();
    ASSERT_FALSE(level.Grounds.empty());
    ASSERT_FALSE(level.Grounds[0].Oils.empty());
    EXPECT_TRUE(level.Grounds[0].Oils[0].Open) << "the tap on \"Buy pump\" missed";
    EXPECT_EQ(level.Grounds[0].Oils[0].OilValue, 0) << "the first pump is not drained";
    std::ifstream in(data / "analytics.jsonl");
    std::ostringstream analytics;
    analytics << in.rdbuf();
    EXPECT_NE(analytics.str().find("level_start_0"), std::string::npos);
    EXPECT_EQ(analytics.str().find("click_ad_"), std::string::npos) << "the demo pays with money, it watches no video";
    engine::PlayerPrefs::Close();
}

}  // namespace
