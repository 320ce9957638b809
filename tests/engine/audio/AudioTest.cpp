/*
 * Checks sound from file bytes to playback without real audio output. MakeWav builds WAV files in
 * memory, which the decoder tests feed to AudioClip::FromWav whole or damaged. The source tests
 * play such a clip through the null device, which records plays instead of sounding them, and move
 * time forward with world->Tick. Listener volume, listener pause and the device are static state,
 * so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// WAV numbers are little-endian, so the low byte goes first: 8000 is 0x1F40 and is stored as 40
// 1F.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Writes exactly four bytes and no terminator, so t must hold at least four characters, as in "fmt
// " with its space.
void Tag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// The tests fill this by position, so a change in the order of the fields changes the meaning of
// their brace lists.
struct WavSpec {
    int format = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    int frames = 8000;
    bool extraChunk = false;  // an odd-sized chunk before the data
};

// Builds everything after the RIFF size first, because that size counts the bytes from "WAVE" on.
// Without the extra chunk the format chunk starts at byte 12, the data chunk at 36 and the samples
// at 44; the damaged files below are cut at such offsets.
std::vector<uint8_t> MakeWav(const WavSpec& s) {
    std::vector<uint8_t> body;
    Tag(body, "WAVE");
    Tag(body, "fmt ");
    Put32(body, 16);
    Put16(body, static_cast<uint16_t>(s.format));
    Put16(body, static_cast<uint16_t>(s.channels));
    Put32(body, static_cast<uint32_t>(s.rate));
    // Multiplies before dividing by 8 to get bytes per second: 8000 * 1 * 16 / 8 = 16000.
    Put32(body, static_cast<uint32_t>(s.rate * s.channels * s.bits / 8));
    Put16(body, static_cast<uint16_t>(s.channels * s.bits / 8));
    Put16(body, static_cast<uint16_t>(s.bits));
    if (s.extraChunk) {
        Tag(body, "LIST");
        // The size says 3 while four bytes follow: RIFF leaves the pad byte out of the size, so a
        // reader that skips only 3 would miss the next tag.
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});  // padded to even
    }
    Tag(body, "data");
    const uint32_t dataBytes = static_cast<uint32_t>(s.frames * s.channels * s.bits / 8);
    Put32(body, dataBytes);
    // In 16 bits each sample is 0x4000, or 16384 / 32768 = 0.5. Eight-bit samples are unsigned
    // around 128, so 255 decodes to 127 / 128.
    for (uint32_t i = 0; i < dataBytes; ++i) body.push_back(s.bits == 8 ? 255 : (i % 2 ? 0x40 : 0x00));
    std::vector<uint8_t> out;
    Tag(out, "RIFF");
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(AudioWavTest, ValidFilesDecode) {
    const struct {
        WavSpec spec;
        float length;
        float firstSample;
    } cases[] = {
        {{1, 1, 8000, 16, 8000, false}, 1.0f, 0.5f},
        {{1, 2, 22050, 16, 11025, false}, 0.5f, 0.5f},
        {{1, 1, 44100, 8, 4410, true}, 0.1f, 127.0f / 128.0f},
    };
    for (const auto& c : cases) {
        std::string error;
        auto clip = AudioClip::FromWav(MakeWav(c.spec), "tone", error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_NEAR(clip->length(), c.length, 1e-4f);
        EXPECT_EQ(clip->channels(), c.spec.channels);
        EXPECT_EQ(clip->frequency(), c.spec.rate);
        // Counts frames, not single values: the stereo case has 11025 samples, though its data
        // holds 22050 numbers.
        EXPECT_EQ(clip->samples(), c.spec.frames);
        EXPECT_NEAR(clip->data()[0], c.firstSample, 1e-4f);
    }
}

// The cut at 20 keeps the format chunk's header but none of its 16 bytes; the cut at 36 ends after
// a whole format chunk, with no data chunk behind it. Format 3 is floating point, where 1 is PCM.
TEST(AudioWavTest, BadFilesAreRejectedWithOneLine) {
    const auto good = MakeWav({});
    auto patched = [&](std::size_t at, const char* tag) {
        auto b = good;
        std::memcpy(b.data() + at, tag, 4);
        return b;
    };
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"wrong header", patched(0, "RIFX")},
        {"not wave", patched(8, "AVI ")},
        {"truncated data", std::vector<uint8_t>(good.begin(), good.end() - 100)},
        {"truncated format", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"no data chunk", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
        {"24-bit", MakeWav({1, 1, 8000, 24, 10, false})},
        {"float format", MakeWav({3, 1, 8000, 16, 10, false})},
        {"six channels", MakeWav({1, 6, 8000, 16, 10, false})},
        {"zero rate", MakeWav({1, 1, 0, 16, 10, false})},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the count of one error is not a running total.
        testing_support::LogCapture log;
        std::string error;
        EXPECT_EQ(AudioClip::FromWav(c.bytes, "bad", error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(log.errors.size(), 1u) << c.what;
    }
}

class AudioSourceTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Audio::SetDevice(nullptr);
        device = Audio::NullDevice();
        std::string error;
        clip = AudioClip::FromWav(MakeWav({1, 1, 8000, 16, 4000, false}), "beep", error);  // 0.5 s
        auto* go = Make("Speaker");
        // Activation would start a source whose playOnAwake is set, so the flag is cleared and the
        // clip given while the object is inactive.
        go->SetActive(false);
        source = go->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = clip.get();
        go->SetActive(true);
    }
    void TearDown() override {
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
        WorldFixture::TearDown();
        Audio::SetDevice(nullptr);
    }
    NullAudioDevice* device = nullptr;
    // Owned here because the source is handed only a raw pointer; the clip has to stay alive while
    // the source may play it.
    std::unique_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

// A one-shot multiplies its own scale into the source's volume: 0.8 * 0.5 = 0.4. A muted play is
// still recorded, with volume 0.
TEST_F(AudioSourceTest, NullDeviceRecordsPlaysAndOneShots) {
    source->volume = 0.8f;
    source->pitch = 1.5f;
    source->Play();
    source->PlayOneShot(clip.get(), 0.5f);
    AudioListener::SetVolume(0.5f);
    source->mute = true;
    source->PlayOneShot(clip.get());
    ASSERT_EQ(device->played.size(), 3u);
    const struct {
        float volume;
        float pitch;
        bool oneShot;
    } expected[] = {{0.8f, 1.5f, false}, {0.4f, 1.5f, true}, {0.0f, 1.5f, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(device->played[i].clip, "beep");
        EXPECT_FLOAT_EQ(device->played[i].volume, expected[i].volume) << i;
        EXPECT_FLOAT_EQ(device->played[i].pitch, expected[i].pitch) << i;
        EXPECT_EQ(device->played[i].oneShot, expected[i].oneShot) << i;
    }
}

TEST_F(AudioSourceTest, PlaybackTimeRunsInRealTimeTimesPitch) {
    source->Play();
    world->Tick(0.2f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    world->Tick(0.2f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->UnPause();
    world->Tick(0.2f);
    // Without the paused tick the source has run 0.6 s, past the clip's 0.5 s.
    world->Tick(0.2f);
    EXPECT_FALSE(source->isPlaying()) << "a 0.5 s clip ends";

    source->loop = true;
    source->pitch = 2.0f;
    // Play after the end starts from zero again; five ticks of 0.2 s at pitch 2 then make 2 s,
    // which wraps back to the start.
    source->Play();
    for (int i = 0; i < 5; ++i) world->Tick(0.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-3f) << "2 s of clip time is four loops";

    // Pausing the listener freezes the source's clock too; otherwise this tick would add 0.2 s.
    AudioListener::SetPause(true);
    world->Tick(0.1f);
    EXPECT_NEAR(source->time(), 0.0f, 1e-3f);
    EXPECT_TRUE(device->globalPaused);
}

TEST_F(AudioSourceTest, PlayOnEnableStopOnDisableAndMissingClip) {
    source->playOnAwake = true;
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    // The source is playing again after the activation, so it is stopped before Play is tried with
    // no clip.
    source->clip = nullptr;
    source->Stop();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count("without a clip"), 1);
}

TEST_F(AudioSourceTest, WavFilesLoadThroughTheAssetDatabase) {
    AssetDatabase::SetContentRoot(data.path());
    std::filesystem::create_directories(data.path() / "sounds");
    const auto wav = MakeWav({1, 2, 11025, 16, 11025, false});
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before the load reads it. Binary mode keeps the bytes unchanged.
    std::ofstream(data.path() / "sounds" / "step.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::ofstream(data.path() / "sounds" / "broken.wav", std::ios::binary) << "RIFF";
    auto* step = AssetDatabase::Load<AudioClip>("sounds/step.wav");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name(), "step");
    EXPECT_NEAR(step->length(), 1.0f, 1e-4f);
    std::string error;
    EXPECT_EQ(AssetDatabase::Load("sounds/broken.wav", error), nullptr);
    EXPECT_NE(error.find("broken.wav"), std::string::npos);
}

}  // namespace
