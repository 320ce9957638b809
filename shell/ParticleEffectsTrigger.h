#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ptr.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/CollisionEvent.h"

// Plays its particle systems when the relayed collider is entered (trigger) or hit (collision).
class ParticleEffectsTrigger : public engine::Behaviour {
public:
    bool playOnTriggerInsteadOfCollision = false;
    engine::Ptr<CollisionEvent> collisionEvent;
    std::vector<engine::Ptr<engine::ParticleSystem>> particleSystemsToTrigger;

    void OnEnable() override;
    void OnDisable() override;
    void PlayParticles();

private:
    // Where the listener went, so that it is removed from the same event.
    engine::Ptr<CollisionEvent> listenedTo;
    bool listenedToTrigger = false;
    engine::ListenerId listener = 0;
};
