/*
 * Holds the process's one audio device in a function-local static, which starts as the null device
 * and is never empty.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& Audio::Device() {
    return *Slot();
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    Slot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

NullAudioDevice* Audio::NullDevice() {
    return dynamic_cast<NullAudioDevice*>(Slot().get());
}

int Audio::NextVoice() {
    // Ids start at 1; AudioSource uses 0 for no voice.
    static int next = 0;
    return ++next;
}

}  // namespace engine
