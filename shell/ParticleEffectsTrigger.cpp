/*
 * Plays a set of particle systems in answer to a collision relay's event. OnEnable subscribes to
 * either the trigger or the collision event and OnDisable unsubscribes, so nothing plays from the
 * relay while the component is disabled. PlayParticles can also be called directly.
 */
#include "shell/ParticleEffectsTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ParticleEffectsTrigger) {
    type.Base<engine::Behaviour>()
        .Field("playOnTriggerInsteadOfCollision", &ParticleEffectsTrigger::playOnTriggerInsteadOfCollision)
        .Field("collisionEvent", &ParticleEffectsTrigger::collisionEvent)
        .Field("particleSystemsToTrigger", &ParticleEffectsTrigger::particleSystemsToTrigger)
        .Method("PlayParticles", &ParticleEffectsTrigger::PlayParticles);
}

void ParticleEffectsTrigger::OnEnable() {
    if (!collisionEvent) {
        engine::Log::Warning("ParticleEffectsTrigger " + gameObject()->name() + ": no collision relay; nothing plays");
        return;
    }
    // Remembers the relay and the kind of event used, because both public fields may change while
    // enabled and removal must go to the event that holds the listener.
    listenedTo = collisionEvent;
    listenedToTrigger = playOnTriggerInsteadOfCollision;
    if (listenedToTrigger) listener = collisionEvent->TriggerEnter.AddListener(this, [this](engine::Collider*) { PlayParticles(); });
    else listener = collisionEvent->CollisionEnter.AddListener(this, [this](const engine::Collision&) { PlayParticles(); });
}

void ParticleEffectsTrigger::OnDisable() {
    if (!listenedTo) return;
    if (listenedToTrigger) listenedTo->TriggerEnter.RemoveListener(listener);
    else listenedTo->CollisionEnter.RemoveListener(listener);
    // Cleared so that a disable after an enable without a relay does not remove a stale listener.
    listenedTo = nullptr;
}

void ParticleEffectsTrigger::PlayParticles() {
    for (const auto& p : particleSystemsToTrigger)
        if (p) p->Play();
}
