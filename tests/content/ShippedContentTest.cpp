// The shipped content: generated files match their tools, every scene, prefab and asset loads,
// the loader hands over to the first island, and the islands run.
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/LevelComplite.h"
#include "shell/AdController.h"
#include "progression/BoosterObjects.h"
#include "progression/PowerBonusUI.h"
#include "progression/SpeedBonusUI.h"
#include "progression/DoubleGemBonusUI.h"
#include "game/ABSettings.h"
#include "game/ConfigEnemy.h"
#include "game/Enemy.h"
#include "game/Factories.h"
#include "game/GemDropped.h"
#include "game/FactoryEnemies.h"
#include "game/PlayerController.h"
#include "game/TutorialController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/LineRenderer.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/SaveDataManager.h"
#include "progression/ActiveQuest.h"
#include "progression/ContainerDailyQuests.h"
#include "progression/DailyQuest.h"
#include "progression/DailyQuestConfig.h"
#include "shell/SoundManager.h"
#include "shell/WorldSounds.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = ISLE_CONTENT_DIR;
const fs::path kTools = fs::path(ISLE_TESTS_DIR).parent_path() / "tools";

// Content paths (relative to the content folder) of every file under `folder` ending in `ext`.
std::vector<std::string> ContentFiles(const std::string& folder, const std::string& ext) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(kContent / folder))
        if (e.is_regular_file() && e.path().extension() == ext)
            out.push_back(fs::relative(e.path(), kContent).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// Runs a content tool's check mode; the paths are fixed at build time, quoted for the shell.
int RunToolCheck(const std::string& script) {
    const std::string command = "python3 '" + (kTools / script).string() + "' --check";
    return std::system(command.c_str());
}

class ShippedContentTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        std::string error;
        const auto build = engine::AssetDatabase::ReadJson("scenes/build.json", error);
        ASSERT_TRUE(build) << error;
        int index = 0;
        for (const auto& path : (*build)["scenes"]) {
            scenes.push_back(path.get<std::string>());
            engine::SceneManager::RegisterScene(index++, scenes.back());
        }
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        SaveDataManager::ResetCache();
        LiftController::ClearLifts();
        WorldFixture::TearDown();
    }

    engine::Scene* LoadNow(int index) {
        std::string error;
        engine::Scene* scene = engine::SceneManager::LoadSceneNow(index, engine::LoadSceneMode::Single, error);
        EXPECT_NE(scene, nullptr) << scenes[index] << ": " << error;
        return scene;
    }

    std::vector<std::string> scenes;
};

TEST_F(ShippedContentTest, GeneratedFilesMatchTheirTools) {
    EXPECT_EQ(RunToolCheck("make_scenes.py"), 0) << "scenes or prefabs differ from tools/make_scenes.py";
    EXPECT_EQ(RunToolCheck("synth_sounds.py"), 0) << "sounds differ from tools/synth_sounds.py";
}

TEST_F(ShippedContentTest, BuildListIsTheLoaderThenTenIslands) {
    ASSERT_EQ(scenes.size(), 11u);
    EXPECT_EQ(scenes[0], "scenes/loader.json");
    EXPECT_EQ(scenes[2], "scenes/island_02_night.json");
}

TEST_F(ShippedContentTest, EveryAssetAndPrefabLoads) {
    std::vector<std::string> assets = ContentFiles("settings", ".json");
    for (const auto& a : ContentFiles("animators", ".json")) assets.push_back(a);
    for (const auto& a : ContentFiles("sounds", ".wav")) assets.push_back(a);
    EXPECT_GE(assets.size(), 30u);
    for (const auto& path : assets) {
        std::string error;
        EXPECT_NE(engine::AssetDatabase::Load(path, error), nullptr) << path << ": " << error;
    }
    const auto prefabs = ContentFiles("prefabs", ".json");
    EXPECT_FALSE(prefabs.empty());
    for (const auto& path : prefabs) {
        std::string error;
        EXPECT_NE(engine::AssetDatabase::LoadPrefab(path, error), nullptr) << path << ": " << error;
    }
    EXPECT_EQ(log.Count("AnimatorController"), 0) << "the character's animator dropped an entry";
}

TEST_F(ShippedContentTest, EveryLocalizedKeyHasAnEnglishText) {
    std::string error;
    const auto strings = engine::AssetDatabase::ReadJson("strings/en.json", error);
    ASSERT_TRUE(strings && strings->is_object()) << error;
    int keys = 0;
    auto files = ContentFiles("prefabs", ".json");
    for (const auto& f : ContentFiles("scenes", ".json")) files.push_back(f);
    for (const auto& path : files) {
        const auto doc = engine::AssetDatabase::ReadJson(path, error);
        ASSERT_TRUE(doc) << error;
        if (!doc->contains("objects")) continue;
        for (const auto& object : (*doc)["objects"])
            for (const auto& component : object.value("components", engine::Json::array()))
                if (component.value("type", std::string()) == "LocalizedText") {
                    const std::string key = component["fields"].value("key", std::string());
                    EXPECT_TRUE(strings->contains(key)) << path << ": no English text for '" << key << "'";
                    ++keys;
                }
    }
    EXPECT_GT(keys, 0);
    // The daily quests' descriptions are string keys too.
    int quests = 0;
    for (const auto& path : ContentFiles("settings/quests", ".json")) {
        const auto doc = engine::AssetDatabase::ReadJson(path, error);
        ASSERT_TRUE(doc) << error;
        const std::string key = (*doc)["fields"].value("_description", std::string());
        EXPECT_TRUE(strings->contains(key)) << path << ": no English text for '" << key << "'";
        ++quests;
    }
    EXPECT_GT(quests, 0);
}

TEST_F(ShippedContentTest, EveryIslandLoadsWithItsFloorsAndPumps) {
    for (int index = 1; index < static_cast<int>(scenes.size()); ++index) {
        SCOPED_TRACE(scenes[index]);
        SaveDataManager::ResetCache();
        LiftController::ClearLifts();
        if (!LoadNow(index)) continue;
        Step(2);
        const LevelController* level = GameController::Level();
        ASSERT_NE(level, nullptr);
        EXPECT_GE(level->FloorCount(), 4);
        EXPECT_LE(level->FloorCount(), 10);
        int pumps = 0;
        for (const auto& floor : level->PartOfFloor) {
            EXPECT_FALSE(floor.Ground.empty());
            for (const auto& pump : floor.Pumps) {
                EXPECT_TRUE(pump);
                ++pumps;
            }
        }
        EXPECT_GE(pumps, level->FloorCount());
        ASSERT_EQ(level->lifts.size(), 1u);
        EXPECT_EQ(level->lifts[0]->floorPoint.size(), static_cast<size_t>(level->FloorCount() + 1));
    }
}

TEST_F(ShippedContentTest, FirstIslandStartsWithTheFirstPumpAffordable) {
    ASSERT_TRUE(LoadNow(1));
    Step(2);
    EXPECT_GE(InventoryController::Money.Value(), GameSettings::CostMinePump(0));
    EXPECT_GE(GameSettings::GetPick(1).Cost, 1.0);
    // One full tank of the first oil sells for at least the first pick upgrade.
    const double tank = GameSettings::GetBalon(0).ProductionUpgrade * 2;
    const double price = GameSettings::OilShop()->CostOneUnit->OilPumpCosts[0];
    EXPECT_GE(tank * price + InventoryController::Money.Value() - GameSettings::CostMinePump(0),
              GameSettings::GetPick(1).Cost);
    RunFor(30.0f);
}

// The managers and screens placed on every island are wired: quests drawn and shown on their cards,
// sound clips loaded, the settings switches reachable, the island-complete state present.
TEST_F(ShippedContentTest, FirstIslandWiresItsQuestsSoundsAndScreens) {
    ASSERT_TRUE(LoadNow(1));
    RunFor(1.5f);
    const ContainerDailyQuests* quests = ContainerDailyQuests::Instance();
    ASSERT_NE(quests, nullptr);
    std::vector<std::string> descriptions;
    for (ActiveQuest* slot : {quests->SimpleActiveQuest(), quests->MediumActiveQuest(), quests->HeavyActiveQuest()}) {
        ASSERT_NE(slot, nullptr);
        DailyQuest* quest = slot->CurrentQuest();
        ASSERT_NE(quest, nullptr) << "a slot drew no quest";
        descriptions.push_back(quest->DailyQuestConfig()->Description());
        EXPECT_EQ(descriptions.back().rfind("quest.", 0), std::string::npos) << "untranslated " << descriptions.back();
    }
    engine::GameObject* ui = engine::GameObject::Find("UI");
    ASSERT_NE(ui, nullptr);
    engine::GameObject* daily = ui->transform()->Find("Panels/DailyPanel")->gameObject();
    daily->SetActive(true);
    RunFor(0.5f);  // the cards fill a moment after they show
    for (size_t i = 0; i < descriptions.size(); ++i) {
        const char* card[] = {"SimpleCard", "MediumCard", "HeavyCard"};
        engine::Transform* text = daily->transform()->Find(std::string("Background/") + card[i] + "/Description");
        ASSERT_NE(text, nullptr) << card[i];
        EXPECT_EQ(text->GetComponent<engine::Text>()->text, descriptions[i]) << card[i];
    }

    ASSERT_NE(WorldSounds::Instance(), nullptr);
    EXPECT_TRUE(WorldSounds::Instance()->liftEnter);
    EXPECT_EQ(WorldSounds::Instance()->environmentBase.size(), 2u);

    engine::GameObject* settingsButton = engine::GameObject::Find("SettingsButton");
    ASSERT_NE(settingsButton, nullptr);
    settingsButton->GetComponent<engine::Button>()->Press();
    engine::GameObject* settings = engine::GameObject::Find("SettingsPanel");
    ASSERT_NE(settings, nullptr) << "the settings button did not open its panel";
    EXPECT_TRUE(settings->activeSelf());
    const bool sound = SoundManager::IsListenSound;
    settings->transform()->Find("Background/SoundRow/SoundButton")->GetComponent<engine::Button>()->Press();
    EXPECT_NE(SoundManager::IsListenSound, sound);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), SoundManager::IsListenSound ? 1 : 0);
    SoundManager::IsListenSound = true;

    EXPECT_NE(LevelComplite::Instance(), nullptr);
    EXPECT_FALSE(LevelComplite::IsShown());
    // Every booster kind has a pickup to give and a button that waits for it.
    for (int i = 0; i < 3; ++i) EXPECT_NE(BoosterObjects::GetRandomItem(i), nullptr) << "booster pickup " << i;
    EXPECT_NE(engine::FindObjectOfType<PowerBonusUI>(true), nullptr);
    EXPECT_NE(engine::FindObjectOfType<SpeedBonusUI>(true), nullptr);
    EXPECT_NE(engine::FindObjectOfType<DoubleGemBonusUI>(true), nullptr);
    ASSERT_NE(AdController::Instance(), nullptr);
    EXPECT_TRUE(AdController::Instance()->joystick) << "rewarded videos must be able to let go of the joystick";

    // The first island guides a new player: the line leads into the mine and the hint fades in.
    const auto* tutorial = engine::FindObjectOfType<TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->lineRenderer);
    EXPECT_TRUE(tutorial->lineRenderer->enabled());
    EXPECT_GE(tutorial->lineRenderer->positions.size(), 2u);
    RunFor(5.5f);
    engine::Transform* hint = ui->transform()->Find("Panels/GamePanel/TutorialHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_NEAR(hint->GetComponent<engine::CanvasGroup>()->alpha, 1.0f, 1e-3f);
}

// The night island lets enemies out of its ground: one made by the island's factory comes after the
// character on its floor and strikes it, and the character's pick strikes back until it dies.
TEST_F(ShippedContentTest, NightIslandEnemiesFightTheCharacter) {
    ASSERT_TRUE(LoadNow(2));
    Step(2);
    ASSERT_TRUE(ABSettings::IsSpawnSmallEnemies());
    Factories* factories = Factories::Instance();
    ASSERT_TRUE(factories && factories->FactoryEnemies());
    // The character stands on floor 1 in the mine, just right of the shaft, facing right.
    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    GameController::PlayerMine(false);
    player->CancelScriptedMove();
    player->transform()->SetPosition({-0.5f, -4.0f, 0});
    Step(10);
    // A short push right turns it towards where the enemy will come from.
    engine::InputSystem::Get().SetScriptedJoystick({true, {1, 0}});
    Step(6);
    engine::InputSystem::Get().SetScriptedJoystick({});
    Step(10);
    InventoryController::Gems.SetValue({5, 0, 0});
    const engine::Vector3 at = player->transform()->position();
    auto spawn = [&](float dx) {
        Enemy* enemy = factories->FactoryEnemies()->Spawn(TypeEnemy::Blue, at + engine::Vector3{dx, 0, 0});
        if (enemy) enemy->transform()->LookAt(at);  // as the breaking ground turns the enemies it lets out
        return engine::Ptr<Enemy>(enemy);
    };
    // In front: the pick swings at it until it dies.
    const engine::Ptr<Enemy> ahead = spawn(2.5f);
    ASSERT_TRUE(ahead);
    ASSERT_NE(ahead->Config(), nullptr);
    EXPECT_EQ(ahead->Config()->TypeEnemy(), TypeEnemy::Blue);
    EXPECT_EQ(ahead->gameObject()->layer(), 9);
    for (int frame = 0; frame < 60 * 10 && ahead && !ahead->IsDeath(); ++frame) Step(1);
    EXPECT_TRUE(!ahead || ahead->IsDeath()) << "the character's pick never killed the enemy in front";
    RunFor(2.0f);
    // Behind: it comes up and strikes, knocking gems out.
    const engine::Ptr<Enemy> behind = spawn(-2.0f);
    ASSERT_TRUE(behind);
    bool struck = false;
    for (int frame = 0; frame < 60 * 10 && !struck; ++frame) {
        Step(1);
        struck = InventoryController::CountGems() < 5;
    }
    EXPECT_TRUE(struck) << "the enemy behind never hit the character";
    // The knocked-out gems lie on the floor to be picked up again.
    EXPECT_FALSE(engine::FindObjectsOfType<GemDropped>().empty()) << "the hit threw no gem pickups";
}

TEST_F(ShippedContentTest, LoaderHandsOverToTheFirstIslandOnAFreshSave) {
    ASSERT_TRUE(LoadNow(0));
    engine::GameObject* progress = engine::GameObject::Find("ProgressText");
    ASSERT_NE(progress, nullptr);
    const engine::Ptr<engine::Text> text = progress->GetComponent<engine::Text>();
    ASSERT_TRUE(text);
    Step(1);
    EXPECT_EQ(text->text.back(), '%');
    // The island loads beside the loader, the count reaches 100% and the loader leaves a second later.
    RunFor(1.5f);
    EXPECT_NE(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "100%");
    RunFor(2.5f);
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the loader scene stayed loaded";
    EXPECT_NE(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
    EXPECT_NE(GameController::Level(), nullptr);
}

}  // namespace
