/*
 * Changes the global volume and pause that audio sources read as they advance.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void AudioListener::SetVolume(float value) {
    // Not sent to the device here: sources pick it up in SyncVolume.
    volume_ = Mathf::Clamp01(value);
}

void AudioListener::SetPause(bool value) {
    if (pause_ == value) return;
    pause_ = value;
    Audio::Device().SetGlobalPause(value);
}

ISLE_TYPE(AudioListener) { type.Base<Behaviour>(); }

}  // namespace engine
