#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {

// Plays clips. Time runs in real (unscaled) seconds times the pitch; the audio system advances it at
// the end of each frame. Disabling the source stops it; playOnAwake plays when it is enabled.
class AudioSource : public Behaviour {
public:
    Ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;  // 0 = 2D, 1 = fully 3D
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    int priority = 128;
    bool ignoreListenerPause = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever plays, at volume * volumeScale; not stopped by Play.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.0f);

    // The clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    float time() const { return time_; }
    void SetTime(float seconds);

    // Audio system bookkeeping: advance by real seconds.
    void Advance(float dt);
    // Volume the device should use now (listener volume and mute included).
    float EffectiveVolume(float scale = 1.0f) const;

private:
    struct Voice {
        int id = 0;
        float length = 0.0f;
        float elapsed = 0.0f;
        float scale = 1.0f;
        float sentVolume = -1.0f;
    };
    void StopMain();
    void SyncVolume(Voice& v);

    Voice main_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
