/*
 * Decodes WAV bytes into interleaved float samples, or makes a silent buffer, and copies sample
 * ranges in and out. FromWav walks the chunks to note the format fields and the sample bytes,
 * validates them, and only then creates and fills the clip, so a failure leaves nothing half done.
 * A loader registered for .wav during static initialization reads files and passes their bytes to
 * FromWav.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {

// Reads the low byte first, one byte at a time, so alignment and host byte order do not matter.
uint32_t U32(const std::uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const std::uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    // Signs are tested before the casts, as a negative length would become a huge size. The limit
    // is 128 MiB of floats, or 33554432 samples over all channels; zero length is allowed.
    if (lengthSamples < 0 || channels < 1 || channels > 8 || frequency < 1 ||
        static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels) * sizeof(float) > kMaxFileBytes * 2) {
        Log::Error("AudioClip.Create: bad size for '" + name + "'");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->data_.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string& error) {
    auto fail = [&](const char* why) -> std::unique_ptr<AudioClip> {
        error = "'" + name + "': " + why;
        Log::Error("AudioClip: " + error);
        return nullptr;
    };
    if (bytes.size() > kMaxFileBytes) return fail("file too large");
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
    bool haveFormat = false;
    std::span<const std::uint8_t> pcm;
    bool haveData = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* h = bytes.data() + pos;
        const std::size_t size = U32(h + 4);
        const std::size_t body = pos + 8;
        // Body is at most bytes.size() here, so the subtraction cannot wrap, whatever size the
        // chunk claims.
        if (size > bytes.size() - body) return fail("truncated chunk");
        if (std::memcmp(h, "fmt ", 4) == 0) {
            if (size < 16) return fail("format chunk too short");
            const std::uint8_t* f = bytes.data() + body;
            format = U16(f);
            channels = U16(f + 2);
            // A rate with the top bit set turns negative here and is refused by the range check
            // below.
            rate = static_cast<int>(U32(f + 4));
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            // Extensible format: the sub-format's first two bytes give the real format tag.
            if (format == 0xFFFE && size >= 40) format = U16(f + 24);
            haveFormat = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            pcm = bytes.subspan(body, size);
            haveData = true;
        }
        // A chunk at 12 with size 5 has its body at 20 and the next header at 26. If the last odd
        // chunk lacks its pad byte, pos passes the end and the loop stops.
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    // Checked after the walk, so the two chunks may come in either order; of repeated chunks the
    // last one counts.
    if (!haveFormat) return fail("no format chunk");
    if (!haveData) return fail("no data chunk");
    if (format != 1) return fail("not PCM");
    if (channels != 1 && channels != 2) return fail("only mono and stereo are supported");
    if (bits != 8 && bits != 16) return fail("only 8- and 16-bit samples are supported");
    if (rate < 1 || rate > 384000) return fail("bad sample rate");
    const int frameBytes = channels * bits / 8;
    if (blockAlign != frameBytes) return fail("bad block alignment");
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->channels_ = channels;
    clip->frequency_ = rate;
    // Rounds down, so a partial last frame is dropped: 10 bytes of 16-bit stereo give 2 frames, 4
    // samples.
    const std::size_t frames = pcm.size() / static_cast<std::size_t>(frameBytes);
    clip->data_.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < clip->data_.size(); ++i) {
        // 8-bit samples are unsigned around 128, so 0 gives -1 and 255 about 0.992; 16-bit ones
        // are signed, so 0x8000 gives -1 and 0x7FFF just under 1.
        if (bits == 8)
            clip->data_[i] = (static_cast<float>(pcm[i]) - 128.0f) / 128.0f;
        else
            clip->data_[i] = static_cast<float>(static_cast<int16_t>(U16(pcm.data() + i * 2))) / 32768.0f;
    }
    return clip;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    // Tested in this order so that data_.size() - start cannot wrap. An empty span at the very end
    // is accepted.
    if (offsetSamples < 0 || start > data_.size() || out.size() > data_.size() - start) return false;
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    if (offsetSamples < 0 || start > data_.size() || in.size() > data_.size() - start) return false;
    std::copy(in.begin(), in.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

namespace {
std::unique_ptr<Object> LoadWavFile(const std::filesystem::path& file, std::string& error) {
    auto bytes = AssetDatabase::ReadFileBytes(file, AudioClip::kMaxFileBytes, "a sound", error);
    if (!bytes) return nullptr;
    auto clip = AudioClip::FromWav(*bytes, file.stem().string(), error);
    // FromWav's message names just the file stem, so the path is put in front.
    if (!clip) error = file.string() + ": " + error;
    return clip;
}

[[maybe_unused]] const bool wavLoaderRegistered = [] {
    AssetDatabase::RegisterLoader(".wav", &LoadWavFile);
    return true;
}();
}  // namespace

ISLE_TYPE(AudioClip) { type.Base<Object>(); }

}  // namespace engine
