#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// What a source asks the device to play; volume includes the listener volume and mute.
struct AudioPlayback {
    int voice = 0;
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool oneShot = false;
    bool loop = false;
    float startTime = 0.0f;
};

// The sound output. The audio model keeps time itself; a device only mirrors it (OpenAL on desktop,
// the null device headless).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Start(const AudioPlayback& playback, const AudioClip& clip) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    // Listener pause (all voices).
    virtual void SetGlobalPause(bool paused) = 0;
};

// Headless device: plays nothing, records the latest starts and stops for tests (the oldest half
// is dropped past kKept, so a long headless run stays flat in memory).
class NullAudioDevice : public AudioDevice {
public:
    static constexpr std::size_t kKept = 4096;

    void Start(const AudioPlayback& playback, const AudioClip&) override { Keep(played, playback); }
    void Stop(int voice) override { Keep(stopped, voice); }
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    void SetPitch(int, float) override {}
    void SetGlobalPause(bool paused) override { globalPaused = paused; }

    std::vector<AudioPlayback> played;
    std::vector<int> stopped;
    bool globalPaused = false;

private:
    template <class T>
    static void Keep(std::vector<T>& list, const T& item) {
        if (list.size() >= kKept) list.erase(list.begin(), list.begin() + kKept / 2);
        list.push_back(item);
    }
};

// The process's device; the null device until a backend installs another.
class Audio {
public:
    static AudioDevice& Device();
    // Null restores the null device.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    // The null device when it is the one installed, else null.
    static NullAudioDevice* NullDevice();
    static int NextVoice();
};

}  // namespace engine
