/*
 * Runs one main voice and a list of one-shot voices per source, keeping their time itself and
 * telling the device when to start, stop or change volume. Play and PlayOneShot take a new voice
 * id; Advance then moves the voices on and ends those whose clip length has passed. Disabling or
 * destroying the source ends them all.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void AudioSource::Awake() {
    // Called for its side effect: Get adds the system that calls Advance if the world lacks it.
    AudioSystem::Get();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0.0f;
    // Only volume is clamped, so a one-shot scale above 1 can bring the result above 1.
    return Mathf::Clamp01(volume) * scale * AudioListener::volume();
}

void AudioSource::StopMain() {
    if (main_.id != 0) Audio::Device().Stop(main_.id);
    // Also zeroes main_.length, which makes SetTime fall back to the assigned clip's length.
    main_ = {};
    playing_ = false;
    paused_ = false;
}

void AudioSource::Play() {
    AudioClip* c = clip.get();
    if (!c) {
        Log::Warning("AudioSource on '" + gameObject()->name() + "': Play without a clip");
        return;
    }
    StopMain();
    main_.id = Audio::NextVoice();
    // Kept with the voice, so assigning another clip during play does not move the end.
    main_.length = c->length();
    playing_ = true;
    time_ = 0.0f;
    AudioPlayback p{main_.id, c->name(), EffectiveVolume(), pitch, false, loop, 0.0f};
    // Recorded as sent, so the next SyncVolume makes no needless device call.
    main_.sentVolume = p.volume;
    Audio::Device().Start(p, *c);
}

void AudioSource::Stop() {
    StopMain();
    for (const auto& v : oneShots_) Audio::Device().Stop(v.id);
    oneShots_.clear();
    time_ = 0.0f;
}

// Holds just the main voice; one-shots play on, so isPlaying can still be true.
void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Audio::Device().SetPaused(main_.id, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Audio::Device().SetPaused(main_.id, false);
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Error("AudioSource on '" + gameObject()->name() + "': PlayOneShot without a clip");
        return;
    }
    Voice v;
    v.id = Audio::NextVoice();
    v.length = oneShotClip->length();
    v.scale = volumeScale;
    AudioPlayback p{v.id, oneShotClip->name(), EffectiveVolume(volumeScale), pitch, true, false, 0.0f};
    v.sentVolume = p.volume;
    oneShots_.push_back(v);
    Audio::Device().Start(p, *oneShotClip);
}

bool AudioSource::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::SetTime(float seconds) {
    const float len = main_.length > 0.0f ? main_.length : (clip ? clip->length() : 0.0f);
    time_ = Mathf::Clamp(seconds, 0.0f, len);
}

void AudioSource::SyncVolume(Voice& v) {
    const float want = EffectiveVolume(v.scale);
    if (want != v.sentVolume) {
        v.sentVolume = want;
        Audio::Device().SetVolume(v.id, want);
    }
}

void AudioSource::Advance(float dt) {
    // Returns before any voice moves, so one-shots freeze too and volume changes wait until the
    // pause ends.
    if (AudioListener::pause() && !ignoreListenerPause) return;
    // A pitch of -2 runs the clock forward at double speed; at 0 it stands still.
    const float step = dt * Mathf::Abs(pitch);
    if (playing_ && !paused_) {
        SyncVolume(main_);
        time_ += step;
        if (time_ >= main_.length) {
            // With a 2 s loop, 1.9 plus a step of 0.3 gives 2.2, which wraps to 0.2; fmod also
            // copes with steps longer than the clip. The length test keeps zero out of fmod, so an
            // empty clip ends even when looping.
            if (loop && main_.length > 0.0f)
                time_ = std::fmod(time_, main_.length);
            else {
                StopMain();
                time_ = 0.0f;
            }
        }
    }
    for (auto& v : oneShots_) {
        SyncVolume(v);
        v.elapsed += step;
    }
    std::erase_if(oneShots_, [](const Voice& v) { return v.elapsed >= v.length; });
}

ISLE_TYPE(AudioSource) {
    type.Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("priority", &AudioSource::priority)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
