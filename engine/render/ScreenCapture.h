#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Screenshots. Headless a capture is a blank opaque-black image of the screen size; a drawing backend
// installs a grabber that reads its last frame.
class ScreenCapture {
public:
    using Grabber = std::function<std::unique_ptr<Texture2D>()>;

    static std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Writes a PNG of the capture to the file (atomically: temporary file, then rename). False on failure
    // (logged).
    static bool CaptureScreenshot(const std::string& file);
    static void SetGrabber(Grabber grabber);

    // The last image a camera drew into a render texture. Headless (or before its first drawing) a
    // blank opaque-black image of the texture's size.
    using TextureReader = std::function<std::unique_ptr<Texture2D>(const RenderTexture&)>;
    static std::unique_ptr<Texture2D> ReadRenderTexture(const RenderTexture& texture);
    static void SetTextureReader(TextureReader reader);

    // Writes the image as PNG (temporary file, then rename). False on failure (logged).
    static bool WritePng(const Texture2D& image, const std::string& file);
};

}  // namespace engine
