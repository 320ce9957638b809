/*
 * Checks PNG encoding and decoding in memory, the Base64 codec, and the loading of image files as
 * assets. SmallPng makes a valid image that the rejection test then cuts, corrupts or relabels,
 * and that the asset test writes to disk. A failed load must report one error and leave the target
 * texture as it was. Only the asset test needs the world fixture, for its data folder.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "engine/render/Base64.h"
#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <fstream>

using namespace engine;

namespace {

std::vector<uint8_t> SmallPng() {
    Texture2D t(3, 2);
    t.SetPixel32(0, 0, {255, 0, 0, 255});
    t.SetPixel32(2, 1, {0, 0, 255, 128});
    return t.EncodeToPNG();
}

// Rewrites the IHDR size (and its CRC) of an encoded image.
std::vector<uint8_t> WithHeaderSize(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
    // PNG stores integers with the highest byte first: 9000 is 0x2328, written as 00 00 23 28.
    auto put = [&](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // The width follows the 8-byte signature, the 4-byte chunk length and the 4-byte chunk type,
    // hence offset 16; the height is 4 bytes further on.
    put(16, w);
    put(20, h);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right after them at 29. If it were left stale, a decoder could reject the image for
    // its checksum and never reach the size check.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + 12, 17));
    put(29, crc);
    return png;
}

TEST(PngTest, RoundTripKeepsPixelsAndBottomUpRows) {
    Texture2D src(5, 4);
    // Red follows x, green follows y, and alpha drops with x, so a flipped row, a mirrored column
    // or a swapped channel would change the result. The largest products, 200 and 180, still fit a
    // byte.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            src.SetPixel32(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 60), 7, static_cast<uint8_t>(255 - x)});
    const auto png = src.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    Texture2D dst;
    ASSERT_TRUE(Texture2D::LoadImage(dst, png));
    EXPECT_EQ(dst.width(), 5);
    EXPECT_EQ(dst.height(), 4);
    EXPECT_EQ(dst.GetPixels32(), src.GetPixels32());
    // And through Base64, as the stored fog map goes.
    const auto back = Base64::Decode(Base64::Encode(png));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, png);
}

TEST(PngTest, BadInputIsRejectedAndTextureKept) {
    const auto good = SmallPng();
    std::vector<uint8_t> badCrc = good;
    const auto idat = std::search(good.begin(), good.end(), std::begin("IDAT"), std::begin("IDAT") + 4);
    ASSERT_NE(idat, good.end());
    // The chunk type takes 4 bytes and the zlib header 2, so this hits the first byte of
    // compressed data; XOR with 0xFF is certain to change it.
    badCrc[static_cast<std::size_t>(idat - good.begin()) + 6] ^= 0xFF;
    // The size cases separate the two limits: 9000 by 1 is long but has few pixels, while 5000 by
    // 5000 asks for 25,000,000 of them.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
        {"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"truncated data", std::vector<uint8_t>(good.begin(), good.end() - 20)},
        {"corrupted body", badCrc},
        {"side over the limit", WithHeaderSize(good, 9000, 1)},
        {"pixels over the limit", WithHeaderSize(good, 5000, 5000)},
        {"zero width", WithHeaderSize(good, 0, 2)},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count of one error belongs to this load alone.
        testing_support::LogCapture log;
        Texture2D t(2, 2);
        // A marker pixel that would be lost if a failed load cleared or replaced the texture.
        t.SetPixel32(1, 1, {9, 9, 9, 9});
        EXPECT_FALSE(Texture2D::LoadImage(t, c.bytes)) << c.what;
        EXPECT_EQ(log.errors.size(), 1u) << c.what;
        EXPECT_EQ(t.width(), 2) << c.what;
        EXPECT_EQ(t.GetPixel32(1, 1), (Color32{9, 9, 9, 9})) << c.what;
    }
}

TEST(PngTest, SizesAndPixelAccessAreChecked) {
    testing_support::LogCapture log;
    Texture2D t(2, 2);
    EXPECT_FALSE(t.Reinitialize(-1, 4));
    EXPECT_FALSE(t.Reinitialize(Texture2D::kMaxSide + 1, 1));
    EXPECT_EQ(t.width(), 2);
    // A 2 by 2 texture needs four pixels, so an array of three is refused.
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
    t.SetPixel32(5, 5, {1, 1, 1, 1});  // ignored
    t.SetPixel32(1, 0, {4, 4, 4, 4});
    // Reads outside the texture follow the wrap mode, unlike writes, which are dropped. With width
    // 2, column 3 repeats to 3 - 2 = 1, and clamping brings column 9 to the last column, also 1.
    EXPECT_EQ(t.GetPixel32(3, 0), (Color32{4, 4, 4, 4})) << "repeat wraps";
    t.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(t.GetPixel32(9, 0), (Color32{4, 4, 4, 4})) << "clamp holds the edge";
    EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

TEST(PngTest, Base64KnownValuesAndInvalidText) {
    // The values cover each remainder of length by three: one byte left over ends in "==", two end
    // in "=", and none needs no padding.
    const struct {
        const char* plain;
        const char* encoded;
    } known[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& k : known) {
        const std::string plain = k.plain;
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), k.encoded);
        const auto decoded = Base64::Decode(k.encoded);
        ASSERT_TRUE(decoded.has_value()) << k.encoded;
        EXPECT_EQ(*decoded, bytes);
    }
    // A line break inside the text is skipped, not treated as an invalid character.
    EXPECT_EQ(Base64::Decode("Zm9v\nYmFy").value(), (std::vector<uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
    // Covers an incomplete group of four, characters outside the alphabet, padding before or
    // between data, data after padding, and a single character, whose 6 bits cannot fill a byte.
    for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "=Zg=", "Zg==Zg==", "Z===", "Zm9v\x80", "===="})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

class PngAssetTest : public testing_support::WorldFixture {};

TEST_F(PngAssetTest, PngFilesLoadThroughTheAssetDatabase) {
    AssetDatabase::SetContentRoot(data.path());
    std::filesystem::create_directories(data.path() / "textures");
    const auto png = SmallPng();
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // anything loads the file.
    std::ofstream(data.path() / "textures" / "good.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(data.path() / "textures" / "bad.png", std::ios::binary) << "not an image";
    auto* t = AssetDatabase::Load<Texture2D>("textures/good.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    // The asset takes its name from the file name without folder or extension.
    EXPECT_EQ(t->name(), "good");
    std::string error;
    EXPECT_EQ(AssetDatabase::Load("textures/bad.png", error), nullptr);
    EXPECT_NE(error.find("bad.png"), std::string::npos);
}

}  // namespace
