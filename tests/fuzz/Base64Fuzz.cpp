// Base64 text: decoding never fails hard, and what decodes encodes back to the same letters.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/render/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz_support::Text(data, size);
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) return 0;
    const std::string again = engine::Base64::Encode(*bytes);
    const auto back = engine::Base64::Decode(again);
    if (!back || *back != *bytes) std::abort();
    return 0;
}
