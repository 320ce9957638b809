#pragma once
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Volume and pitch ranges (x low, y high) of a randomised sound.
struct ClipSettings {
    engine::Vector2 VolumeStickmanStep{0.8f, 1.0f};
    engine::Vector2 PitchStickmanStep{0.9f, 1.1f};
};

// Base of the sound managers: a pool of audio sources on child objects named "AudioTmp".
// A one-shot takes a free source (or makes one) and hands it back when the clip has played.
class SoundManager : public engine::Behaviour {
public:
    // Sound is on. One switch for every manager; survives scene loads.
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline bool IsListenSound = true;

    int startCount = 3;
    std::vector<engine::Ptr<engine::AudioSource>> freeSources;

    // Plays clip once at position (the manager's own when absent); nothing while sound is off.
    void SetSound(engine::AudioClip* sound, std::optional<engine::Vector3> position = std::nullopt, float pitch = 1.0f,
                  float volume = 1.0f);
    // Volume and pitch drawn from the settings' ranges by the clock's millisecond.
    void SetSound(engine::AudioClip* sound, engine::Vector3 position, const ClipSettings& settings);

    engine::AudioSource* SpawnSoundObject();
    // The first free source, taken out of the pool, or a new one.
    engine::AudioSource* GetFreeAudioSource();
    // The clip at index (clock millisecond modulo the count); null for an empty list.
    static engine::AudioClip* PickByClock(const std::vector<engine::Ptr<engine::AudioClip>>& clips);

protected:
    // Makes startCount idle sources while sound is on.
    void FillPool();
};
