/*
 * Measures how long a full save and a full restore take on a large island: 2,000 pieces, 20,000
 * shards and 30 pumps. Each benchmark builds its own Island, which points the store at a temporary
 * folder before creating the world and its objects. The save goes through GameController::Save,
 * while the restore reads the saved data back and loads it into the same LevelController. Building
 * and tearing down the island happen outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/LevelSpawner.h"
#include "game/SaveDataManager.h"
#include "game/ShardOfGround.h"

namespace {

// An island of 10 floors x 200 ground pieces (10 shards each) and 3 pumps per floor, in a headless world.
struct Island {
    // The order matters: the data path and the store are set up first, then the settings objects,
    // then the floors, and last the controllers that work on them.
    Island() {
        folder = std::filesystem::temp_directory_path() / "isle_bench_save";
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Open(folder);
        // The folder name is the same on every run, so entries left behind by an interrupted run
        // are cleared before anything reads them.
        engine::PlayerPrefs::DeleteAll();
        world = std::make_unique<engine::World>();
        auto* settings = engine::GameObject::Create("Settings");
        settings->AddComponent<ABSettings>();
        settings->AddComponent<GameSettings>()->startOil = {0, 0, 0};
        settings->AddComponent<InventoryController>();
        auto* root = engine::GameObject::Create("Island");
        for (int f = 0; f < 10; ++f) {
            auto* floor = engine::GameObject::Create("Floor");
            floor->transform()->SetParent(root->transform());
            for (int p = 0; p < 200; ++p) {
                auto* piece = engine::GameObject::Create("Piece")->AddComponent<RandomizeGemsSpawn>();
                piece->floorNumber = f;
                piece->transform()->SetParent(floor->transform());
                for (int s = 0; s < 10; ++s) {
                    auto* shard = engine::GameObject::Create("Shard");
                    shard->AddComponent<ShardOfGround>();
                    shard->transform()->SetParent(piece->transform());
                    // Shards sit 0.2 apart along x, from 0 to 1.8, so the ten shards of a piece
                    // have distinct positions.
                    shard->transform()->SetLocalPosition({0.2f * static_cast<float>(s), 0, 0});
                }
            }
            for (int p = 0; p < 3; ++p) {
                auto* pump = engine::GameObject::Create("Pump")->AddComponent<OilPumpTrigger>();
                pump->maxCountOil = 100;
                // Pumps are partly filled, 40 of 100, so they are neither empty nor full when
                // saved.
                pump->countOil = 40;
                pump->transform()->SetParent(floor->transform());
            }
        }
        level = root->AddComponent<LevelController>();
        auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<LevelSpawner>();
        spawner->currentLevel = level;
        auto* game = engine::GameObject::Create("Game");
        // Inactive while it is put together, so that spawner is already assigned when the
        // controller becomes active.
        game->SetActive(false);
        controller = game->AddComponent<GameController>();
        controller->spawner = spawner;
        game->SetActive(true);
    }
    // The world goes first, so components being destroyed still find the store open. The store is
    // closed before its folder is deleted. After the reset, level and controller point at
    // destroyed objects.
    ~Island() {
        world.reset();
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    LevelController* level = nullptr;
    GameController* controller = nullptr;
};

void BM_FullSave(benchmark::State& state) {
    Island island;
    for (auto _ : state) island.controller->Save();
    // Read once after the timed loop, so the size lookup adds nothing to the measured save.
    state.counters["levelData_bytes"] = static_cast<double>(engine::PlayerPrefs::GetString("levelData").size());
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

void BM_FullRestore(benchmark::State& state) {
    Island island;
    // One untimed save gives the loop something to restore.
    island.controller->Save();
    for (auto _ : state) {
        // Reset on every pass, ahead of the reads below; otherwise later passes could be served
        // from the cache and measure less work than the first.
        SaveDataManager::ResetCache();
        InventoryController::BuildStores();
        // Each pass loads into the same level, so from the second pass on the data lands on a
        // level that has already been restored.
        LevelLoader::LoadDataToLevel(*island.level, SaveDataManager::GetLevelData());
        benchmark::DoNotOptimize(SaveDataManager::GetSaveGameData().indexLevel);
    }
}
BENCHMARK(BM_FullRestore)->Unit(benchmark::kMillisecond);

}  // namespace
