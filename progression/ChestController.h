#pragma once
#include "engine/math/Vector3.h"
#include "progression/OpenableLevelEnvironment.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// A chest opened by the pick: the lid swings open, the pickup rises, then the chest shrinks away.
class ChestController : public OpenableLevelEnvironment {
public:
    engine::Ptr<engine::Transform> cap;
    engine::Vector3 capEndRotate;
    engine::Ptr<engine::ParticleSystem> particle;
    engine::Ptr<engine::ParticleSystem> _openChestParticle;

    void Start() override;
    void OpenChestAnimation() override;
    void SpawnItem() override;
};
