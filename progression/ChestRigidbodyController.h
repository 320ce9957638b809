#pragma once
#include <vector>

#include "progression/OpenableLevelEnvironment.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

// A breakable box opened by the pick: it bursts into shards and the pickup rises at once.
class ChestRigidbodyController : public OpenableLevelEnvironment {
public:
    std::vector<engine::Ptr<engine::Rigidbody>> shard;
    engine::Ptr<engine::ParticleSystem> rise;

    void OpenChestAnimation() override;
};
