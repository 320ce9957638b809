// PNG files as the texture loader reads them.
#include <span>

#include "FuzzSupport.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    engine::Texture2D texture(2, 2);
    if (engine::Texture2D::LoadImage(texture, std::span<const std::uint8_t>(data, size))) texture.EncodeToPNG();
    return 0;
}
