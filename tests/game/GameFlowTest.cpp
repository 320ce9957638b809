#include "economy/OilPumpTrigger.h"
#include "engine/core/Transform.h"
#include "engine/reflect/JsonRecord.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/PlayTimeEvents.h"
#include "game/PlayerController.h"
#include "game/GroundCluster.h"
#include "engine/render/MeshRenderer.h"

namespace game_test {

class GameFlow : public GameCoreFixture {
protected:
    // An island with `floors` floors of `pieces` ground pieces and one pump each, built as the scene would be.
    LevelController* MakeIsland(int floors, int pieces) {
        auto* root = Make("Island");
        for (int f = 0; f < floors; ++f) {
            auto* floor = Make("Floor");
            floor->transform()->SetParent(root->transform());
            for (int p = 0; p < pieces; ++p) {
                auto* piece = Make("Piece")->AddComponent<RandomizeGemsSpawn>();
                piece->floorNumber = f;
                piece->gameObject()->AddComponent<GroundCluster>();
                for (int s = 0; s < 10; ++s) {
                    auto* shard = Make("Shard");
                    shard->AddComponent<engine::MeshRenderer>();
                    shard->transform()->SetParent(piece->transform());
                    shard->transform()->SetLocalPosition({0, 0, static_cast<float>(s) * 0.5f});
                }
                piece->transform()->SetParent(floor->transform());
            }
            auto* pump = Make("Pump")->AddComponent<OilPumpTrigger>();
            pump->maxCountOil = 100;
            pump->countOil = 100;
            pump->transform()->SetParent(floor->transform());
        }
        auto* level = root->AddComponent<LevelController>();
        auto* spawner = Make("Spawner")->AddComponent<LevelSpawner>();
        spawner->currentLevel = level;
        auto* controllerObject = Make("Game");
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<GameController>();
        controller->spawner = spawner;
        controllerObject->SetActive(true);
        return level;
    }
    GameController* controller = nullptr;
};

TEST_F(GameFlow, NextIslandIndexAtTheEnd) {
    const struct {
        int from;
        bool night;
        int to;
    } cases[] = {{0, false, 2}, {0, true, 1}, {1, true, 3}, {5, false, 6}, {5, true, 6}};
    for (const auto& c : cases) {
        SaveDataManager::ResetCache();
        SaveData data;
        data.indexLevel = c.from;
        SaveDataManager::SetNewGameData(data);
        MakeIsland(1, 1);
        ABSettings::SetIsNightLevel(c.night);
        const double before = SaveDataManager::AllPlayTime();
        RunFor(3.0f);
        GameController::OnLevelEnd();
        GameController::OnLevelEnd();  // a second call changes nothing
        const SaveData& saved = SaveDataManager::GetSaveGameData();
        EXPECT_EQ(saved.indexLevel, c.to) << c.from;
        EXPECT_TRUE(saved.RandomLevelData->isEndLevel);
        EXPECT_EQ(saved.characterUpgrade->FloorLevel, 0);
        EXPECT_FALSE(SaveDataManager::HasLevelData());
        EXPECT_NEAR(SaveDataManager::AllPlayTime() - before, 3, 1.01);
        engine::Object::DestroyImmediate(controller->gameObject());
    }
}

TEST_F(GameFlow, NoSaveDuringTheIslandsEnd) {
    MakeIsland(1, 1);
    GameController::OnLevelEnd();
    const std::string written = engine::PlayerPrefs::GetString("game");
    world->SendApplicationFocus(false);
    world->SendApplicationPause(true);
    EXPECT_FALSE(SaveDataManager::HasLevelData());
    EXPECT_EQ(engine::PlayerPrefs::GetString("game"), written);
}

TEST_F(GameFlow, SwitchToTheBaseSavesOnceAndOnlyWhenLeavingTheMine) {
    MakeIsland(2, 2);
    GameController::PlayerBase(true);
    EXPECT_FALSE(SaveDataManager::IsFirstGameStarted());
    GameController::PlayerMine(true);
    GameController::PlayerBase(true);
    EXPECT_TRUE(SaveDataManager::IsFirstGameStarted());
    EXPECT_TRUE(SaveDataManager::HasLevelData());
    EXPECT_FALSE(SaveDataManager::GetSaveGameData().RandomLevelData->isEndLevel);
}

TEST_F(GameFlow, LevelStateRoundTripAndShortRecords) {
    LevelController* level = MakeIsland(3, 4);
    ASSERT_EQ(level->FloorCount(), 3);
    level->PartOfFloor[1].Ground[0]->IndexMaterial = 2;
    level->PartOfFloor[1].Ground[2]->LoadDataShard({0, 3, 9}, 0);
    level->PartOfFloor[2].Pumps[0]->countOil = 25;
    level->PartOfFloor[2].Pumps[0]->isBought = true;
    GameController::IdleOpen = true;
    GameController::LevelIdleIncoming = 4;
    const LevelData saved = LevelLoader::GetDataFromLevelToSave(*level);
    const auto text = engine::JsonRecord::ToJson(saved);
    const auto back = engine::JsonRecord::FromJson<LevelData>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(engine::JsonRecord::ToJson(*back), text);

    // Dug shards stay dug: the restore of the same state changes nothing.
    level->PartOfFloor[2].Pumps[0]->countOil = 100;
    GameController::IdleOpen = false;
    LevelLoader::LoadDataToLevel(*level, *back);
    EXPECT_EQ(level->PartOfFloor[1].Ground[2]->GetCountEnableShard().IndexShard, (std::vector<int>{0, 3, 9}));
    EXPECT_EQ(level->PartOfFloor[1].Ground[2]->IndexMaterial, 2);
    EXPECT_NEAR(level->PartOfFloor[2].Pumps[0]->GetNewValue(), 0.25, 1e-6);
    EXPECT_TRUE(GameController::IdleOpen);
    EXPECT_EQ(GameController::LevelIdleIncoming, 4);

    // A state from another island: fewer floors and pieces, one extra record; paired up to the shorter.
    LevelData other = *back;
    other.Grounds.resize(1);
    other.Grounds[0].IndexShard.resize(1);
    other.Grounds[0].Oils.resize(5);
    other.DefaultChestOnLevel = {true, true, true};
    LevelLoader::LoadDataToLevel(*level, other);
    EXPECT_EQ(level->GetPercentFromOil() >= 0, true);
}

TEST_F(GameFlow, PlayTimeSchedule) {
    const struct {
        double played;
        double at;
        const char* name;
    } cases[] = {{0, 1800, "time_played_30min"}, {20 * 60, 1800, "time_played_30min"}, {1800, 3600, "time_played_1h"},
                 {3600, 3 * 3600, "time_played_3h"}, {90 * 60, 3 * 3600, "time_played_3h"},
                 {3 * 3600, 5 * 3600, "time_played_5h"}, {4.5 * 3600, 5 * 3600, "time_played_5h"}};
    for (const auto& c : cases) {
        const auto next = PlayTimeEvents::Next(c.played);
        EXPECT_EQ(next.atSeconds, c.at) << c.played;
        EXPECT_EQ(next.customEvent, c.name) << c.played;
    }
}

}  // namespace game_test
