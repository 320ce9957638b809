/*
 * Plays clips through OpenAL with two maps: one sample buffer for a clip's instance id and one
 * source for a voice number. Start frees finished sources, fetches or uploads the clip's buffer
 * and attaches it to a new source, which the per-voice calls then find by number. Those calls
 * ignore a number that is not in the map, so callers may still use a voice whose sound has ended.
 * The global pause flag holds back playback in Start and SetPaused.
 */
#include "engine/backend/sdl/OpenAlDevice.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("Audio: no sound device could be opened; playing silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("Audio: the sound device could not be set up; playing silently");
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

// Sources go first because OpenAL refuses to delete a buffer that a source still uses, and the
// context must not be current when it is destroyed.
OpenAlDevice::~OpenAlDevice() {
    for (auto& [voice, source] : voices_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint OpenAlDevice::BufferFor(const AudioClip& clip) {
    const auto& data = clip.data();
    auto it = buffers_.find(clip.GetInstanceID());
    if (it != buffers_.end() && it->second.samples == data.size()) return it->second.buffer;
    if (it != buffers_.end()) {
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    std::vector<std::int16_t> pcm(data.size());
    // Floats outside -1 to 1 are clamped first, since they would not fit 16 bits: 0.5 becomes
    // 16383 and 1.5 becomes 32767.
    std::transform(data.begin(), data.end(), pcm.begin(), [](float s) {
        return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("Audio: clip '" + clip.name() + "' could not be loaded into the sound device");
        return 0;
    }
    buffers_[clip.GetInstanceID()] = {buffer, data.size()};
    return buffer;
}

// Only stopped sources go; paused ones stay. Start is the sole caller, so an ended voice remains
// in the map, and in liveVoices, until the next Start.
void OpenAlDevice::Reap() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        ALint state = 0;
        alGetSourcei(it->second, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            alDeleteSources(1, &it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenAlDevice::Start(const AudioPlayback& playback, const AudioClip& clip) {
    Reap();
    // Clears the old source of a reused voice number before the empty-clip check, so starting an
    // empty clip still silences that voice.
    Stop(playback.voice);
    if (clip.samples() == 0) return;
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Audio: out of sound voices; '" + clip.name() + "' not played");
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Positions count from the listener and this one stays at the origin, so the sound is neither
    // panned nor dimmed by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_GAIN, std::max(0.0f, playback.volume));
    alSourcef(source, AL_PITCH, std::clamp(playback.pitch, 0.01f, 4.0f));
    alSourcei(source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    if (playback.startTime > 0) alSourcef(source, AL_SEC_OFFSET, playback.startTime);
    voices_[playback.voice] = source;
    if (!globalPaused_) alSourcePlay(source);
}

void OpenAlDevice::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    voices_.erase(it);
}

// Unpausing under a global pause starts nothing; the source stays paused and SetGlobalPause(false)
// resumes it.
void OpenAlDevice::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (paused)
        alSourcePause(it->second);
    else if (!globalPaused_)
        alSourcePlay(it->second);
}

void OpenAlDevice::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) alSourcef(it->second, AL_GAIN, std::max(0.0f, volume));
}

void OpenAlDevice::SetPitch(int voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end())
        alSourcef(it->second, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
}

// Acts on the state OpenAL reports, so sources that have run out are not started again.
void OpenAlDevice::SetGlobalPause(bool paused) {
    globalPaused_ = paused;
    for (auto& [voice, source] : voices_) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING)
            alSourcePause(source);
        else if (!paused && state == AL_PAUSED)
            alSourcePlay(source);
    }
}

}  // namespace engine
