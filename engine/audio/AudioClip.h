#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Decoded PCM sound: interleaved float samples in [-1, 1].
class AudioClip : public Object {
public:
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024 * 1024;

    // Silent clip of lengthSamples frames; bad arguments give null (logged).
    static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // RIFF/WAVE, PCM 8- or 16-bit, mono or stereo, any rate. Bad or truncated data: null, error filled.
    static std::unique_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string& error);

    // Frames (samples per channel).
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f; }

    const std::vector<float>& data() const { return data_; }
    // Copies from frame offset; false when out of range.
    bool GetData(std::span<float> out, int offsetSamples) const;
    bool SetData(std::span<const float> in, int offsetSamples);

private:
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
};

}  // namespace engine
