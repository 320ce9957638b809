#pragma once
#include "game/SaveCodecs.h"
#include <vector>

#include "economy/IdleIncomeData.h"
#include "economy/OilPumpTrigger.h"
#include "engine/math/Vector3.h"
#include "game/GameType.h"
#include "progression/ChestSpawner.h"

// Indexes of the still whole shards of one ground piece.
struct GroundShardIndexes {
    std::vector<int> IndexShard;
};

// One mine floor of the level state.
struct GroundShard {
    std::vector<GroundShardIndexes> IndexShard;
    std::vector<Oil> Oils;
    int indexMaterial = 0;
};

// Saved with a secret floor (one per spawned floor).
struct SecretFloorSaveData {
    int indexPoint = 0;
    int indexPrefab = 0;
    std::vector<GroundShardIndexes> grounds;
    std::vector<Oil> Oils;
    int IndexMaterial = 0;
    std::vector<bool> chest;
};

// The level state under "levelData".
struct LevelData {
    engine::Vector3 Position;
    ::GameType GameType = ::GameType::Base;
    std::vector<ChestSavePositionOnLevel> Chests;
    std::vector<bool> DefaultChestOnLevel;
    std::vector<SecretFloorSaveData> SecretFloorSave;
    int SecretIndexBackground = 0;
    std::vector<GroundShard> Grounds;
    ::IdleIncomeData IdleIncomeData;
};
