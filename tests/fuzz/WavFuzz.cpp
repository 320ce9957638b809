// WAV files as the sound clips read them.
#include <span>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    std::string error;
    auto clip = engine::AudioClip::FromWav(std::span<const std::uint8_t>(data, size), "fuzz", error);
    if (clip) (void)clip->samples();
    return 0;
}
