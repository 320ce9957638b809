#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "game/ILevelInitialize.h"
#include "game/ShardOfGround.h"

// The live shard list of a ground block, its box collider and the pick's hit scan.
class GroundCluster : public engine::Behaviour, public ILevelInitialize {
public:
    static constexpr int kGroundLayer = 8;

    std::vector<engine::Ptr<ShardOfGround>> shards;
    engine::Ptr<engine::BoxCollider> Collider;
    engine::Vector3 CenterPosition;
    float colliderHeight = 0;

    void Initialize(LevelController& level) override;
    // The authoring step; false when it stopped on an inactive child.
    bool Build();
    bool IsBuilt() const { return built; }
    void RecalculateShards(const std::vector<ShardOfGround*>& removed);
    void RecalculateCollider();
    void SetHealth(double health);

    bool isPickTrigger = false;
    bool lastSideLeftToRight = false;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine Scan(double damage, engine::Ptr<engine::SphereCollider> sphere);
    // Shard positions from the entry side, i-th first.
    ShardOfGround* FromEntry(size_t i) const;
    void DropRemovable();

    std::vector<engine::Ptr<ShardOfGround>> removableShards;
    std::vector<engine::Ptr<ShardOfGround>> hurtShard;
    engine::Coroutine scan;
    engine::ListenerId colliderListener = 0;
    bool built = false;
};
