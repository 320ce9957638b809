#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32 = 4 };

// CPU-side RGBA32 image. Row 0 is the bottom row (y grows upwards), as a renderer samples it.
// A backend uploads the pixels when revision() changes (Apply bumps it).
class Texture2D : public Texture {
public:
    // Largest accepted side and pixel payload for decoded images.
    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024 * 1024;

    Texture2D();
    Texture2D(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return TextureFormat::RGBA32; }

    // Out-of-range coordinates follow wrapMode (Repeat wraps, the others clamp).
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Out-of-range writes are ignored.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);

    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Size must be width*height; otherwise logs and leaves the texture unchanged.
    bool SetPixels(std::span<const Color> colors);
    bool SetPixels32(std::span<const Color32> colors);

    // Marks the pixels as changed for the backend.
    void Apply() { ++revision_; }
    std::uint64_t revision() const { return revision_; }

    // New size, pixels cleared to transparent black. Rejects negative or oversized sizes.
    bool Reinitialize(int width, int height);
    bool Resize(int width, int height) { return Reinitialize(width, height); }

    // 8-bit RGBA PNG of the current pixels.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Decodes a PNG into the texture (replacing size and pixels). Bad data: logs, returns false,
    // texture unchanged.
    static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
