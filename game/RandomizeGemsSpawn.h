#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/Gem.h"
#include "game/ILevelInitialize.h"
#include "game/LevelData.h"
#include "game/ShardOfGround.h"

class GroundCluster;

// A gem kind of a block and its share of the block's shards, in percent.
struct GemGroundUtils {
    int Index = 0;
    float Procent = 0;
};

// A ground block of a mine floor: gem draw, material, strength, slices for culling, save and restore.
class RandomizeGemsSpawn : public engine::Behaviour, public ILevelInitialize {
public:
    // One slice of the block along x.
    struct ShardChunk {
        engine::Vector3 CenterChank;
        std::vector<engine::Ptr<ShardOfGround>> Shards;
        std::vector<engine::Ptr<ShardOfGround>> DisableShards;
        std::unordered_map<const ShardOfGround*, engine::Ptr<::Gem>> gems;
        bool lastEnabled = true;
    };

    std::vector<GemGroundUtils> gemsOnGround;
    int floorNumber = 0;
    int IndexMaterial = -1;
    int childrenCount = 0;
    engine::Vector3 CenterPosition;
    std::vector<engine::Ptr<ShardOfGround>> allShards;
    std::vector<engine::Ptr<ShardOfGround>> _nearShards;
    std::vector<ShardChunk> shards;
    bool isRandomize = false;

    void Initialize(LevelController& level) override;
    void Randomize();
    void LoadDataShard(const std::vector<int>& indexes, int materialIndex);
    GroundShardIndexes GetCountEnableShard() const;
    void CalculateCenterPosition();
    void SpawnChestPoint(engine::Vector3 position, float radius);
    int GetCostGemsFromGround();
    double GetCostAllGemsFromGround() const;
    // A broken shard leaves the slices at once, so culling never brings it back.
    void ForgetShard(const ShardOfGround* shard);

    void Update() override;
    void LateUpdate() override;

private:
    // Lists and slices from the block's children (the level authoring step); runs once.
    void Author();
    void BuildSlices();
    void EnableChank(ShardChunk& chunk, bool value);
    GroundCluster* Cluster() const;

    engine::Vector3 _playerPos;
    bool authored = false;
};
