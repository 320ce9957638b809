#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/LevelData.h"

// A ground piece of a mine floor: its shards, gems and strength.
class RandomizeGemsSpawn : public engine::Behaviour {
public:
    int floorNumber = 0;
    int IndexMaterial = -1;
    // Number of shards the piece is cut into.
    int shardCount = 0;

    void Randomize();
    void LoadDataShard(const std::vector<int>& indexes, int materialIndex);
    GroundShardIndexes GetCountEnableShard() const;
    int GetCostGemsFromGround() { return 0; }
    double GetCostAllGemsFromGround() const { return 0; }

private:
    std::vector<int> standing;
    bool restored = false;
};
