/*
 * Passes each particle command on to the listed systems through ForEach, while position and parent
 * calls act on the container's own transform. The listed systems therefore follow a move only if
 * they sit under that transform.
 */
#include "modules/ParticlesContainer.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(ParticlesContainer) {
    type.Base<engine::Behaviour>()
        .Field("particleSystems", &ParticlesContainer::particleSystems)
        .Method("Clear", &ParticlesContainer::Clear)
        .Method("Stop", &ParticlesContainer::Stop)
        .Method("Play", &ParticlesContainer::Play)
        .Method("Emit", &ParticlesContainer::Emit);
}

void ParticlesContainer::Awake() { containerTransform = transform(); }

engine::Vector3 ParticlesContainer::Position() { return transform()->position(); }
// Goes through transform(), not containerTransform, so it does not depend on Awake having run.
void ParticlesContainer::SetPosition(engine::Vector3 value) { transform()->SetPosition(value); }
void ParticlesContainer::SetParent(engine::Transform* parent, bool worldPositionStays) {
    transform()->SetParent(parent, worldPositionStays);
}
void ParticlesContainer::Clear() { ForEach([](engine::ParticleSystem& ps) { ps.Clear(); }); }
void ParticlesContainer::Stop() { ForEach([](engine::ParticleSystem& ps) { ps.Stop(); }); }
void ParticlesContainer::Play(bool withChildren) { ForEach([=](engine::ParticleSystem& ps) { ps.Play(withChildren); }); }
// The count applies to each system: 10 with three systems asks for 30 particles.
void ParticlesContainer::Emit(int count) { ForEach([=](engine::ParticleSystem& ps) { ps.Emit(count); }); }
