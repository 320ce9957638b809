/*
 * Steps the enabled audio sources of the current world once a frame, by unscaled time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
    // Needs a current world; the system is added on first use.
    World* w = World::Current();
    auto* s = w->GetSystem<AudioSystem>();
    return s ? *s : *w->AddSystem<AudioSystem>();
}

void AudioSystem::EndOfFrame() {
    const float dt = Time::unscaledDeltaTime();
    for (AudioSource* s : World::Current()->FindObjectsOfType<AudioSource>())
        if (s->isActiveAndEnabled()) s->Advance(dt);
}

}  // namespace engine
