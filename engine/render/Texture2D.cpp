/*
 * Stores an image as a row-major array of Color32, with row 0 at the bottom, and converts it to
 * and from PNG through libpng. The methods keep the array's length equal to width times height,
 * which the index arithmetic depends on. Reinitialize and LoadImage are where the size changes,
 * and both check SizeAllowed first. A loader for .png files is registered at start-up, so the
 * asset database can reach LoadImage through LoadPngFile.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Takes long long so the area is computed without int overflow, and tests the sides before
// multiplying. Zero sides pass; callers that need pixels must refuse them separately.
bool SizeAllowed(long long w, long long h) {
    return w >= 0 && h >= 0 && w <= Texture2D::kMaxSide && h <= Texture2D::kMaxSide &&
           static_cast<unsigned long long>(w * h) * 4ull <= Texture2D::kMaxBytes;
}

// Needs a positive size. Repeat wraps, so with size 4, -1 becomes 3 and 5 becomes 1; every other
// mode clamps to the edge, giving 0 and 3.
int WrapCoord(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        const int m = v % size;
        return m < 0 ? m + size : m;
    }
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

// Frees the libpng state on every path out (the simplified API reports errors by return value).
struct PngImage {
    png_image image{};
    // libpng requires the version to be set, and the other fields zeroed, before its first call.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

Texture2D::Texture2D() = default;

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (width_ == 0 || height_ == 0) return {};
    x = WrapCoord(x, width_, wrapMode);
    y = WrapCoord(y, height_, wrapMode);
    // In a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9. The cast makes the product size_t.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y);
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    // Writes outside the image are dropped, whereas reads are wrapped or clamped.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    SetPixel32(x, y, Color32(color));
}

std::vector<Color> Texture2D::GetPixels() const {
    return {pixels_.begin(), pixels_.end()};
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    // The count must match exactly; on a mismatch the existing pixels stay untouched.
    if (colors.size() != pixels_.size()) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return false;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32(colors[i]);
    return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != pixels_.size()) {
        Log::Error("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return false;
    }
    pixels_.assign(colors.begin(), colors.end());
    return true;
}

// A refused size leaves the current size and pixels as they were. An accepted one discards the old
// content, even if the size is unchanged.
bool Texture2D::Reinitialize(int width, int height) {
    if (!SizeAllowed(width, height)) {
        Log::Error("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) + " rejected");
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32{});
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (width_ == 0 || height_ == 0) {
        Log::Error("Texture2D.EncodeToPNG: empty texture");
        return {};
    }
    static_assert(sizeof(Color32) == 4);
    PngImage png;
    png.image.width = static_cast<png_uint_32>(width_);
    png.image.height = static_cast<png_uint_32>(height_);
    png.image.format = PNG_FORMAT_RGBA;
    // Negative stride: our row 0 is the bottom, PNG's is the top.
    const png_int_32 stride = -static_cast<png_int_32>(width_ * 4);
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, pixels_.data(), stride, nullptr)) {
        Log::Error(std::string("Texture2D.EncodeToPNG: ") + png.image.message);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, pixels_.data(), stride, nullptr)) {
        Log::Error(std::string("Texture2D.EncodeToPNG: ") + png.image.message);
        return {};
    }
    // Trims the buffer to the byte count the second call reported.
    out.resize(size);
    return out;
}

bool Texture2D::LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        Log::Error("Texture2D.LoadImage: not a PNG image");
        return false;
    }
    PngImage png;
    // Reads only the header, so the dimensions can be checked before any pixel memory is
    // allocated.
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
        Log::Error(std::string("Texture2D.LoadImage: ") + png.image.message);
        return false;
    }
    const long long w = png.image.width;
    const long long h = png.image.height;
    if (w == 0 || h == 0 || !SizeAllowed(w, h)) {
        Log::Error("Texture2D.LoadImage: image size " + std::to_string(w) + "x" + std::to_string(h) +
                   " is over the limit");
        return false;
    }
    // Set after the header read, which fills in the file's own format; libpng then converts
    // whatever it finds to 8-bit RGBA.
    png.image.format = PNG_FORMAT_RGBA;
    // Decodes into a local buffer, so a damaged file leaves the texture unchanged.
    std::vector<Color32> pixels(static_cast<std::size_t>(w * h));
    const png_int_32 stride = -static_cast<png_int_32>(w * 4);
    if (!png_image_finish_read(&png.image, nullptr, pixels.data(), stride, nullptr)) {
        Log::Error(std::string("Texture2D.LoadImage: ") + png.image.message);
        return false;
    }
    texture.width_ = static_cast<int>(w);
    texture.height_ = static_cast<int>(h);
    texture.pixels_ = std::move(pixels);
    texture.Apply();
    return true;
}

}  // namespace engine

#include <fstream>
#include <iterator>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {
// Returns null with error filled in when decoding fails; LoadImage itself only logs the detail.
std::unique_ptr<Object> LoadPngFile(const std::filesystem::path& file, std::string& error) {
    auto bytes = AssetDatabase::ReadFileBytes(file, Texture2D::kMaxBytes, "an image", error);
    if (!bytes) return nullptr;
    auto texture = std::make_unique<Texture2D>();
    if (!Texture2D::LoadImage(*texture, *bytes)) {
        error = file.string() + ": not a usable PNG image";
        return nullptr;
    }
    return texture;
}

// The variable exists only so that its initialiser runs the registration during static
// initialisation.
[[maybe_unused]] const bool pngLoaderRegistered = [] {
    AssetDatabase::RegisterLoader(".png", &LoadPngFile);
    return true;
}();
}  // namespace

ISLE_TYPE(Texture) { type.Base<Object>(); }
ISLE_TYPE(Texture2D) { type.Base<Texture>(); }

}  // namespace engine
