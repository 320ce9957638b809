#include "game/RandomizeGemsSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(RandomizeGemsSpawn) {
    type.Base<engine::Behaviour>()
        .Field("floorNumber", &RandomizeGemsSpawn::floorNumber)
        .Field("IndexMaterial", &RandomizeGemsSpawn::IndexMaterial)
        .Field("shardCount", &RandomizeGemsSpawn::shardCount);
}

void RandomizeGemsSpawn::Randomize() {}

void RandomizeGemsSpawn::LoadDataShard(const std::vector<int>& indexes, int materialIndex) {
    standing.clear();
    for (int i : indexes)
        if (i >= 0 && i < shardCount) standing.push_back(i);
    restored = true;
    IndexMaterial = materialIndex;
    Randomize();
}

GroundShardIndexes RandomizeGemsSpawn::GetCountEnableShard() const {
    GroundShardIndexes out;
    if (restored) {
        out.IndexShard = standing;
    } else {
        for (int i = 0; i < shardCount; ++i) out.IndexShard.push_back(i);
    }
    return out;
}
