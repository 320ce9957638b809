/*
 * Produces screenshots and render texture images through callbacks a backend may install, and
 * writes images to disk as PNG. Without a callback, or when it returns null, the capture functions
 * fall back to Blank, so their result is never null. CaptureScreenshot relies on that when it
 * dereferences the capture for WritePng.
 */
#include "engine/render/ScreenCapture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
ScreenCapture::Grabber& TheGrabber() {
    // Built on first use, so a grabber can be installed even during static initialisation.
    static ScreenCapture::Grabber grabber;
    return grabber;
}
ScreenCapture::TextureReader& TheReader() {
    static ScreenCapture::TextureReader reader;
    return reader;
}
std::unique_ptr<Texture2D> Blank(int width, int height, const char* name) {
    auto t = std::make_unique<Texture2D>(width, height);
    // Counts from the texture's own size, not the arguments, because the constructor may refuse a
    // size and SetPixels32 needs an exact match.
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
    // A fresh temporary file of our own (never a name that may already exist or be a link), then a
    // rename over the target.
    std::string temp = target.string() + ".tmp-XXXXXX";
    // mkostemp replaces the X characters in place, so it needs a writable buffer. The name sits
    // beside the target, which keeps the rename within one directory.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("ScreenCapture: cannot write '" + file + "': " + std::strerror(errno));
        return false;
    }
    std::string_view rest(reinterpret_cast<const char*>(png.data()), png.size());
    bool ok = ::fchmod(fd, 0644) == 0;  // as an ordinary new file, not the temporary's owner-only mode
    // write may accept only part of the data: if 60 of 100 bytes go through, the next turn sends
    // the remaining 40.
    while (ok && !rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else rest.remove_prefix(static_cast<size_t>(n));
    }
    // close comes first in the expression so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    // The rename happens only after a complete write, so on failure an existing target keeps its
    // old content.
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        Log::Error("ScreenCapture: cannot write '" + file + "': " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
