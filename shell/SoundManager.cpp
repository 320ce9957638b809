/*
 * Plays one-shot sounds through a pool of reusable audio sources. SetSound takes a source out of
 * freeSources, or makes one when none is left, sets it up and plays it; a delayed call later puts
 * it back and deactivates its object. A source in use is therefore not in the list, and the pool
 * grows when more sounds overlap than it holds. IsListenSound stops both filling and playing.
 */
#include "shell/SoundManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "toolkit/Helper.h"

ISLE_TYPE(ClipSettings) {
    type.Field("VolumeStickmanStep", &ClipSettings::VolumeStickmanStep)
        .Field("PitchStickmanStep", &ClipSettings::PitchStickmanStep);
}
ISLE_TYPE(SoundManager) { type.Base<engine::Behaviour>().Field("startCount", &SoundManager::startCount); }

namespace {

// low + (m modulo (high - low)); a range that is not above its low value gives the low value.
float DrawInRange(engine::Vector2 range, float m, const char* what) {
    const float width = range.y - range.x;
    // Written as a negated comparison so that a NaN width also ends here; `width <= 0` would let
    // it through.
    if (!(width > 0.0f)) {
        engine::Log::Warning(std::string("SoundManager: ") + what + " range is empty; its low value is used");
        return range.x;
    }
    return range.x + std::fmod(m, width);
}

}  // namespace

engine::AudioClip* SoundManager::PickByClock(const std::vector<engine::Ptr<engine::AudioClip>>& clips) {
    // An empty list would make the modulo divide by zero. The null that is returned leads to a
    // warning when it is passed to SetSound.
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Helper::ClockMillisecond()) % clips.size()].get();
}

engine::AudioSource* SoundManager::SpawnSoundObject() {
    engine::GameObject* go = engine::GameObject::Create("AudioTmp", gameObject()->scene());
    go->transform()->SetParent(transform(), false);
    return go->AddComponent<engine::AudioSource>();
}

engine::AudioSource* SoundManager::GetFreeAudioSource() {
    while (!freeSources.empty()) {
        // Copied before the erase, which destroys the element in the list.
        engine::Ptr<engine::AudioSource> s = freeSources.front();
        freeSources.erase(freeSources.begin());
        // A source destroyed while it was in the pool reads as null; it is dropped and the loop
        // tries the next one.
        if (s) return s.get();
    }
    return SpawnSoundObject();
}

void SoundManager::FillPool() {
    // With sound off the pool stays empty; if sound comes on later, GetFreeAudioSource makes
    // sources as they are needed.
    if (!IsListenSound) return;
    for (int i = 0; i < startCount; ++i) {
        engine::AudioSource* s = SpawnSoundObject();
        s->gameObject()->SetActive(false);
        freeSources.emplace_back(s);
    }
}

void SoundManager::SetSound(engine::AudioClip* sound, std::optional<engine::Vector3> position, float pitch,
                            float volume) {
    if (!IsListenSound) return;
    if (!sound) {
        engine::Log::Warning("SoundManager on '" + gameObject()->name() + "': no clip to play");
        return;
    }
    // Taken after both checks, because a source removed from the pool before an early return would
    // not find its way back.
    engine::AudioSource* source = GetFreeAudioSource();
    source->clip = sound;
    source->pitch = pitch;
    source->volume = volume;
    source->loop = false;
    source->playOnAwake = false;
    // A source from the pool sits on an inactive object, so the object is switched on before Play.
    source->gameObject()->SetActive(true);
    source->Play();
    source->transform()->SetPosition(position.value_or(transform()->position()));

    // A pitch of 0 would never finish; such a source comes back after the clip's length.
    const float length = sound->length() / (pitch > 0.0f ? pitch : 1.0f);
    const engine::Ptr<SoundManager> self(this);
    const engine::Ptr<engine::AudioSource> pooled(source);
    // The wait is the clip's length divided by the pitch: a 1 s clip at pitch 2 hands its source
    // back after 0.5 s. Both pointers are tested because the manager or the source may be gone by
    // then.
    engine::Tween::DelayedCall(length, [self, pooled] {
        if (!self || !pooled) return;
        self->freeSources.push_back(pooled);
        pooled->gameObject()->SetActive(false);
    }).SetTarget(this);
}

void SoundManager::SetSound(engine::AudioClip* sound, engine::Vector3 position, const ClipSettings& settings) {
    // One clock reading serves both draws, so volume and pitch are not independent of each other.
    const float m = static_cast<float>(Helper::ClockMillisecond());
    const float volume = DrawInRange(settings.VolumeStickmanStep, m, "volume");
    const float pitch = DrawInRange(settings.PitchStickmanStep, m, "pitch");
    SetSound(sound, position, pitch, volume);
}
