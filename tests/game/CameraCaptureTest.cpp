/*
 * Checks how RenderCamera saves its pictures and how ShadowMineController makes its texture. Key
 * presses enter through the input queue and take effect as frames are stepped, after which the
 * tests look at the PNG files in the fixture's data folder, at FileCounter and at the log. The
 * shadow test calls its method directly and reads the texture back from the RawImage on the same
 * object.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiTestSupport.h"
#include "game/RenderCamera.h"
#include "game/ShadowMineController.h"

namespace {

class CameraCapture : public testing_support::UiFixture {
protected:
    // Down and up each get a frame of their own, so the key is released before the next call and a
    // second PressF9 counts as a new press.
    void PressF9() {
        engine::InputSystem::Get().Queue(engine::InputEvent::KeyDown(engine::KeyCode::F9));
        Step(1);
        engine::InputSystem::Get().Queue(engine::InputEvent::KeyUp(engine::KeyCode::F9));
        Step(1);
    }
    bool Saved(int n) const { return std::filesystem::exists(data.path() / (std::to_string(n) + ".png")); }
};

TEST_F(CameraCapture, F9WritesNumberedImagesWithoutOverwritingEarlierOnes) {
    auto* o = Make("CaptureCamera");
    auto* camera = o->AddComponent<engine::Camera>();
    engine::RenderTexture target(64, 32);
    camera->targetTexture = &target;
    auto* capture = o->AddComponent<RenderCamera>();
    // Counter 3 meets an existing 3.png, so the first shot has to move on to 4 and leave the
    // counter at 5 for the next one.
    capture->FileCounter = 3;
    std::filesystem::create_directories(data.path());
    { std::ofstream(data.path() / "3.png") << "earlier"; }

    PressF9();
    EXPECT_TRUE(Saved(4));
    EXPECT_EQ(capture->FileCounter, 5);
    engine::Texture2D image;
    std::ifstream in(data.path() / "4.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(engine::Texture2D::LoadImage(image, bytes));
    EXPECT_EQ(image.width(), 64);
    EXPECT_EQ(image.height(), 32);
    std::ifstream kept(data.path() / "3.png");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "earlier");

    PressF9();
    EXPECT_TRUE(Saved(5));
}

TEST_F(CameraCapture, NoTargetTextureWritesNothing) {
    auto* capture = Make("Plain")->AddComponent<engine::Camera>()->gameObject()->AddComponent<RenderCamera>();
    PressF9();
    EXPECT_EQ(capture->FileCounter, 0);
    EXPECT_FALSE(Saved(0));
    EXPECT_TRUE(log.Contains("no camera with a target texture"));
}

TEST_F(CameraCapture, ShadowTextureIsClearAndAsLargeAsTheCanvas) {
    auto* rt = Rect("Shadow", canvasObject, {200, 100});
    auto* raw = rt->gameObject()->AddComponent<engine::RawImage>();
    auto* shadow = rt->gameObject()->AddComponent<ShadowMineController>();
    Step(1);
    shadow->CreateNullTexture();
    ASSERT_TRUE(raw->texture);
    // The expected 1000 by 500 differs from the object's own 200 by 100 rect, so a texture sized
    // from that rect would fail here.
    EXPECT_EQ(raw->texture->width(), 1000);
    EXPECT_EQ(raw->texture->height(), 500);
    EXPECT_EQ(raw->texture->name(), "Texture");
    EXPECT_EQ(raw->texture->GetPixel32(10, 10).a, 0);
    EXPECT_TRUE(log.Contains("width = 1000, height = 500"));
}

}  // namespace
