/*
 * Picks the scene for the saved island index and prepares the island once it exists. The first
 * indexes map to fixed scenes and later ones to slots, with the last two slots kept in the save so
 * that a resumed island gets the same scene again. On Awake the island in currentLevel gets its
 * plate number and pump hooks, after new materials if its index is high enough.
 */
#include "game/LevelSpawner.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/FeedbackServices.h"
#include "game/LevelController.h"
#include "game/SaveDataManager.h"
#include "toolkit/Helper.h"

ISLE_TYPE(LevelSpawner) { type.Base<engine::Behaviour>().Order(-40).Field("currentLevel", &LevelSpawner::currentLevel); }

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < LevelSpawner::kSlotCount; }

}  // namespace

int LevelSpawner::GetIndexSpawnLevel() { return GetIndexSpawnLevel(Helper::ClockMillisecond()); }

int LevelSpawner::GetIndexSpawnLevel(int millisecond) {
    SaveData& save = SaveDataManager::GetSaveGameData();
    const int i = std::max(0, save.indexLevel);
    // Slots follow the index at first: index 2 is slot 0 and scene 3, index 9 is slot 7 and scene
    // 10. From index 10 on the slot is drawn instead.
    int a = i - 2;

    // An island the save says is being played was reached before: a resume sends nothing.
    const bool resume = SaveDataManager::IsFirstGameStarted() && save.RandomLevelData && !save.RandomLevelData->isEndLevel;
    if (!resume) {
        // The custom event goes out for indexes 2, 4, 9, 14 and so on, numbered one higher: 3, 5,
        // 10, 15.
        if (i == 2 || (i > 3 && i % 5 == 4)) Feedback<AnalyticsEvents>::Get().Custom("island_reached_" + std::to_string(i + 1));
        Feedback<AnalyticsEvents>::Get().Progress(ProgressStatus::Start, "island_reached", i + 1);
    }

    if (i == 0 || !SaveDataManager::IsFirstGameStarted()) return 1;
    if (i == 1) {
        twoLastLevelIndexes[1] = 1;
        return 2;
    }

    ::RandomLevelData& history = save.RandomLevelData ? *save.RandomLevelData : save.RandomLevelData.emplace();
    twoLastLevelIndexes = history.twoLastLevels;
    // Resume the island being played, when the saved slot is one.
    if (!history.isEndLevel && IsSlot(twoLastLevelIndexes[1])) return twoLastLevelIndexes[1] + kFirstSlotScene;

    if (a > kSlotCount - 1) {
        std::vector<int> pool;
        for (int s = 0; s < kSlotCount; ++s) pool.push_back(s);
        for (int used : twoLastLevelIndexes)
            if (const auto it = std::find(pool.begin(), pool.end(), used); it != pool.end()) pool.erase(it);
        // At most two of the 8 slots are removed, so the pool is not empty and the remainder is
        // valid. After slots 3 and 5 the pool is {0, 1, 2, 4, 6, 7}; millisecond 250 gives 250 % 6
        // = 4, hence slot 6 and scene 9.
        a = pool[static_cast<size_t>(std::abs(millisecond)) % pool.size()];
    }
    // The history moves on only after the draw, which needs both old slots.
    twoLastLevelIndexes[0] = twoLastLevelIndexes[1];
    twoLastLevelIndexes[1] = a;
    history.twoLastLevels = twoLastLevelIndexes;
    return a + kFirstSlotScene;
}

int LevelSpawner::IslandLabel(int index) {
    if (index <= 0) return 1;
    if (index == 1) return 2;
    return index;
}

void LevelSpawner::Awake() {
    const int i = std::max(0, SaveDataManager::GetSaveGameData().indexLevel);
    // Index 10 is also where slots start being drawn, so a repeated scene gets new materials.
    if (i > 9) RandomizeLevel();
    AdditiveActions(IslandLabel(i));
}

void LevelSpawner::RandomizeLevel() {
    if (!currentLevel) return;
    currentLevel->FirstRandomizeMaterialInGround();
    // With saved level data the secret floors are left for LevelLoader to restore.
    if (!SaveDataManager::HasLevelData() && currentLevel->SecretFloorRandomize) currentLevel->SecretFloorRandomize->RandomizeFloor();
}

void LevelSpawner::AdditiveActions(int label) {
    if (!currentLevel) {
        engine::Log::Warning("LevelSpawner: no island set on " + gameObject()->name());
        return;
    }
    currentLevel->SetTextIslandNumber(label);
    currentLevel->OilSubscribe();
}
