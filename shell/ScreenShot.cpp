/*
 * Saves the screen as a PNG file when the space key goes down. Capture takes the picture, lowers
 * the requested enlargement until the result fits the texture limits, repeats pixels when the
 * factor is above 1, and writes the file under a name made from the clock.
 */
#include "shell/ScreenShot.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

ISLE_TYPE(ScreenShot) { type.Base<engine::Behaviour>().Field("multiply", &ScreenShot::multiply); }

namespace {

// The hash of a UTC time in 100 ns ticks since the year 1: its low and high halves combined.
int UtcTimeHash() {
    // system_clock counts from 1970, so this constant moves the origin of the count back to the
    // year 1.
    constexpr std::int64_t kTicksToUnixEpoch = 621355968000000000;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100 + kTicksToUnixEpoch;
    // The XOR folds 64 bits into 32, and the signed result can be negative, which puts a minus
    // sign into the file name.
    return static_cast<int>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
}

// Each pixel becomes a square of factor x factor pixels.
std::unique_ptr<engine::Texture2D> Enlarge(const engine::Texture2D& image, int factor) {
    const int w = image.width() * factor, h = image.height() * factor;
    const auto& source = image.GetPixels32();
    // The sides are widened before they are multiplied, so that the pixel count does not overflow
    // int.
    std::vector<engine::Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Integer division picks the source row: with factor 3, output rows 0 to 2 read row 0 and
        // output row 3 reads row 1. The columns below work the same way.
        const engine::Color32* row = source.data() + static_cast<size_t>(y / factor) * static_cast<size_t>(image.width());
        engine::Color32* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) out[x] = row[x / factor];
    }
    auto big = std::make_unique<engine::Texture2D>(w, h);
    big->SetPixels32(pixels);
    return big;
}

}  // namespace

void ScreenShot::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Capture();
}

std::string ScreenShot::Capture() {
    auto image = engine::ScreenCapture::CaptureScreenshotAsTexture();
    // A factor the texture limits cannot hold is lowered to the largest that fits.
    const long long w = std::max(image->width(), 1), h = std::max(image->height(), 1);
    // A multiply of zero or less is raised to 1, which leaves the picture at its own size.
    int factor = std::clamp(multiply, 1, engine::Texture2D::kMaxSide);
    // A factor has to pass both side limits and then the byte limit at 4 bytes a pixel: 1920 x
    // 1080 at factor 2 needs 3840 x 2160 x 4 = 33177600 bytes. Factor 1 is accepted untested,
    // which ends the loop. Testing the sides first also keeps the area product small, because it
    // is reached only when both sides fit.
    while (factor > 1 && (w * factor > engine::Texture2D::kMaxSide || h * factor > engine::Texture2D::kMaxSide ||
                          static_cast<unsigned long long>(w * h * factor * factor) * 4ull > engine::Texture2D::kMaxBytes))
        --factor;
    if (factor != multiply) engine::Log::Warning("ScreenShot: size factor " + std::to_string(multiply) + " used as " + std::to_string(factor));
    if (factor > 1) image = Enlarge(*image, factor);
    const std::string file = (std::filesystem::path(engine::Application::persistentDataPath()) /
                              ("screenshot" + std::to_string(UtcTimeHash()) + ".png")).string();
    // After a failed write the counter stays as it is and the caller gets an empty string.
    if (!engine::ScreenCapture::WritePng(*image, file)) return {};
    engine::Log::Info("ScreenShot: " + file);
    ++i;
    return file;
}
