#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through OpenAL: one source per voice, one buffer per clip (made on first play).
class OpenAlDevice final : public AudioDevice {
public:
    // Null (one log line) when no output device can be opened.
    static std::unique_ptr<OpenAlDevice> Open();
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    void Start(const AudioPlayback& playback, const AudioClip& clip) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetGlobalPause(bool paused) override;

    int liveVoices() const { return static_cast<int>(voices_.size()); }

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ALuint BufferFor(const AudioClip& clip);
    // Frees sources whose sound has ended.
    void Reap();

    struct ClipBuffer {
        ALuint buffer = 0;
        std::size_t samples = 0;
    };
    ALCdevice* device_;
    ALCcontext* context_;
    std::map<int, ClipBuffer> buffers_;  // by clip instance id
    std::map<int, ALuint> voices_;
    bool globalPaused_ = false;
};

}  // namespace engine
