#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
ScreenCapture::Grabber& TheGrabber() {
    static ScreenCapture::Grabber grabber;
    return grabber;
}
ScreenCapture::TextureReader& TheReader() {
    static ScreenCapture::TextureReader reader;
    return reader;
}
std::unique_ptr<Texture2D> Blank(int width, int height, const char* name) {
    auto t = std::make_unique<Texture2D>(width, height);
    const std::vector<Color32> black(static_cast<std::size_t>(t->width()) * t->height(), Color32{0, 0, 0, 255});
    t->SetPixels32(black);
    t->Apply();
    t->SetName(name);
    return t;
}
}  // namespace

void ScreenCapture::SetTextureReader(TextureReader reader) { TheReader() = std::move(reader); }

std::unique_ptr<Texture2D> ScreenCapture::ReadRenderTexture(const RenderTexture& texture) {
    if (auto& r = TheReader())
        if (auto t = r(texture)) return t;
    return Blank(texture.width(), texture.height(), "Texture");
}

void ScreenCapture::SetGrabber(Grabber grabber) {
    TheGrabber() = std::move(grabber);
}

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    if (auto& g = TheGrabber()) {
        if (auto t = g()) return t;
        Log::Error("ScreenCapture: the backend gave no image; using a blank one");
    }
    return Blank(Screen::width(), Screen::height(), "Screenshot");
}

bool ScreenCapture::CaptureScreenshot(const std::string& file) { return WritePng(*CaptureScreenshotAsTexture(), file); }

bool ScreenCapture::WritePng(const Texture2D& image, const std::string& file) {
    const auto png = image.EncodeToPNG();
    if (png.empty()) return false;
    const std::filesystem::path target(file);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.flush();
        if (!out) {
            Log::Error("ScreenCapture: cannot write '" + file + "'");
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("ScreenCapture: cannot write '" + file + "': " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
