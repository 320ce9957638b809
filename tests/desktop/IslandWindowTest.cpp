// Island 1 in a window as the game starts it from a fresh save: the loader hands over to the island and
// the scripted oil run walks to the lift and rides down. The pictures are checked by colour classes
// over regions, with the reference colours read from the island itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/CameraFollow.h"
#include "game/GameController.h"
#include "game/PlayerController.h"
#include "tests/desktop/DesktopWindow.h"

namespace {

using namespace engine;

// A pixel of a surface of colour `ref` under some light: a uniform brightness factor of it, within a
// tolerance per channel.
bool Shade(Color p, Color ref, float tolerance = 0.05f, float minFactor = 0.3f, float maxFactor = 1.3f) {
    const float rr = ref.r * ref.r + ref.g * ref.g + ref.b * ref.b;
    if (rr <= 0) return false;
    const float k = (p.r * ref.r + p.g * ref.g + p.b * ref.b) / rr;
    if (k < minFactor || k > maxFactor) return false;
    return std::abs(p.r - k * ref.r) <= tolerance && std::abs(p.g - k * ref.g) <= tolerance &&
           std::abs(p.b - k * ref.b) <= tolerance;
}

bool Green(Color p) { return p.g > p.r + 0.08f && p.g > p.b + 0.08f; }
bool Text(Color p) { return std::min({p.r, p.g, p.b}) > 0.6f; }
// The character's white body, lit: a light neutral grey.
bool LightGrey(Color p) { return std::min({p.r, p.g, p.b}) > 0.3f && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 0.08f; }

// Pixels in [x0, x1) x [y0, y1), origin bottom-left, clipped to the image.
struct Box {
    int x0, y0, x1, y1;
};

Box Clip(const Texture2D& image, Box b) {
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, image.width()), std::min(b.y1, image.height())};
}

int Count(const Texture2D& image, Box b, const std::function<bool(Color)>& pass) {
    b = Clip(image, b);
    int hits = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) hits += pass(image.GetPixel(x, y));
    return hits;
}

// Share of the box's pixels that pass.
float Share(const Texture2D& image, Box b, const std::function<bool(Color)>& pass) {
    b = Clip(image, b);
    const int n = std::max(0, b.x1 - b.x0) * std::max(0, b.y1 - b.y0);
    return n ? static_cast<float>(Count(image, b, pass)) / static_cast<float>(n) : 0.0f;
}

// Mean of r + g + b over the box's pixels that do not pass `skip`.
float Brightness(const Texture2D& image, Box b, const std::function<bool(Color)>& skip) {
    b = Clip(image, b);
    float sum = 0;
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const Color p = image.GetPixel(x, y);
            if (skip(p)) continue;
            sum += p.r + p.g + p.b;
            ++n;
        }
    return n ? sum / static_cast<float>(n) : 0.0f;
}

std::string Describe(const Texture2D& image, Box b) {
    const Color c = image.GetPixel((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    return "middle pixel (" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The colour of the first material drawn by the object at "Root/Child/...".
Color MaterialColor(const std::string& path) {
    const auto slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    Transform* t = root ? root->transform() : nullptr;
    if (t && slash != std::string::npos) t = t->Find(path.substr(slash + 1));
    auto* renderer = t ? t->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    EXPECT_NE(material, nullptr) << path;
    return material ? material->color() : Color{1, 0, 1, 1};
}

class IslandWindow : public desktop_test::DesktopWindow {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dataFolder = std::filesystem::path(ISLE_DESKTOP_ARTIFACTS) / ("data-" + name);
        std::filesystem::remove_all(dataFolder);
        DesktopWindow::SetUp();
        if (HasFatalFailure()) return;
        PlayerPrefs::Open(dataFolder);

        std::string error;
        const auto build = AssetDatabase::ReadJson("scenes/build.json", error);
        ASSERT_TRUE(build) << error;
        int index = 0;
        for (const auto& path : (*build)["scenes"]) SceneManager::RegisterScene(index++, path.get<std::string>());
        auto script = ScriptedInput::LoadFile(AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
        ASSERT_TRUE(script) << error;
        InputSystem::Get().SetScript(std::move(*script));
        Random::InitState(1);  // as islemine seeds a scripted run
        ASSERT_NE(SceneManager::LoadSceneNow(0, LoadSceneMode::Single, error), nullptr) << error;
    }
    void TearDown() override {
        if (world) InputSystem::Get().SetScriptedJoystick({});
        SceneManager::ClearRegistry();
        DesktopWindow::TearDown();
    }

    bool FramesUntil(const std::function<bool()>& done, int most) {
        for (int i = 0; i < most && !done(); ++i) Frame();
        return done();
    }
    // The loader has unloaded itself and the island's camera draws.
    bool OnIsland() {
        return FramesUntil([] { return !SceneManager::GetSceneByBuildIndex(0) && Camera::main() && GameController::Instance(); }, 150);
    }

    // Where a point of the world shows on the screen, in pixels (origin bottom-left).
    static Vector3 OnScreen(Vector3 world) { return Camera::main()->WorldToScreenPoint(world); }
    static Box Around(Vector3 screen, int halfWidth, int halfHeight) {
        const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
        return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
    }

    // The counters' boxes on the screen, in pixels.
    static std::array<Box, 3> Counters() {
        std::array<Box, 3> boxes{};
        int i = 0;
        for (const char* name : {"MoneyCounter", "OilCounter", "GemsCounter"}) {
            GameObject* counter = GameObject::Find(name);
            EXPECT_NE(counter, nullptr) << name;
            if (!counter) continue;
            const auto corners = counter->GetComponent<RectTransform>()->GetWorldCorners();
            boxes[static_cast<std::size_t>(i++)] = {static_cast<int>(corners[0].x) + 1, static_cast<int>(corners[0].y) + 1,
                                                    static_cast<int>(corners[2].x) - 1, static_cast<int>(corners[2].y) - 1};
        }
        return boxes;
    }
    // Each counter sits at the top and shows its caption and value in light text.
    static void ExpectCounterTexts(const Texture2D& image) {
        for (const Box& box : Counters()) {
            EXPECT_GT(box.y0, image.height() * 8 / 10) << "a counter sits at the top";
            EXPECT_GT(Count(image, box, Text), 25) << "a counter's texts at " << box.x0 << ", " << box.y0;
        }
    }
};

TEST_F(IslandWindow, BaseShowsSkyGroundCountersAndTheCharacter) {
    ASSERT_TRUE(OnIsland()) << "the loader never gave way to the island";
    Frames(2);
    ASSERT_EQ(GameController::GameType(), GameType::Base) << "the run left the base before the loader gave way";
    auto image = Shot("island-base.png");
    ASSERT_TRUE(image);
    const int w = image->width(), h = image->height();
    const Color sky = Camera::main()->backgroundColor;

    // Sky in the top tenth (where the counters leave it), none low on the screen; the island's ground
    // under most of the lower half.
    const Box top{0, h * 9 / 10, w, h}, low{0, 0, w, h / 2};
    const auto isSky = [&](Color p) { return Shade(p, sky); };
    EXPECT_GT(Share(*image, top, isSky), 0.25f) << Describe(*image, top);
    EXPECT_LT(Share(*image, low, isSky), 0.01f);
    EXPECT_GT(Share(*image, low, Green), 0.5f) << Describe(*image, low);
    // The counters over the sky: their panels are darker than the sky just under them.
    ExpectCounterTexts(*image);
    for (const Box& box : Counters())
        EXPECT_LT(Brightness(*image, box, Text), 0.9f * Brightness(*image, {box.x0, box.y0 - 9, box.x1, box.y0 - 3}, Text))
            << "a counter's panel at " << box.x0 << ", " << box.y0;

    const Vector3 body = OnScreen(PlayerController::Position() + Vector3{0, 0.8f, 0});
    EXPECT_GT(Share(*image, Around(body, 8, 16), LightGrey), 0.3f) << "the character";
}

TEST_F(IslandWindow, MineAfterTheLiftRideShowsRockAndTheCharacter) {
    ASSERT_TRUE(OnIsland());
    ASSERT_TRUE(FramesUntil(
        [] {
            const CameraFollow* camera = CameraFollow::Instance();
            return GameController::GameType() == GameType::Mine && !PlayerController::LiftMovement() && camera &&
                   !camera->IsSweeping();
        },
        150))
        << "the lift never arrived in the mine";
    Frames(2);
    ASSERT_LT(PlayerController::Position().y, -3.5f) << "the ride went down a floor";
    auto image = Shot("island-mine.png");
    ASSERT_TRUE(image);
    const int w = image->width(), h = image->height();
    const Color sky = Camera::main()->backgroundColor;
    const Color rock = MaterialColor("Floor 1/Wall");
    const Color ground = MaterialColor("Floor 1/Ground 1/Shard 1");

    // Rock walls, beds and ground blocks fill the middle of the screen; next to no sky anywhere.
    const Box middle{0, h / 10, w, h * 7 / 10}, all{0, 0, w, h};
    const auto isMine = [&](Color p) { return Shade(p, rock, 0.04f, 0.2f) || Shade(p, ground, 0.06f, 0.2f); };
    EXPECT_GT(Share(*image, middle, isMine), 0.5f) << Describe(*image, middle);
    EXPECT_LT(Share(*image, all, [&](Color p) { return Shade(p, sky); }), 0.03f);
    ExpectCounterTexts(*image);

    const Vector3 body = OnScreen(PlayerController::Position() + Vector3{0, 0.8f, 0});
    EXPECT_GT(body.z, 0.0f);
    EXPECT_GT(Share(*image, Around(body, 8, 16), LightGrey), 0.3f) << "the character";
}

// Over the pump the character stands in, its buy panel draws whole: the buttons in their colour and a
// backing that hides the scene behind it (before, only the texts floated over the pump).
TEST_F(IslandWindow, ThePumpPanelDrawsItsBackingAndButtons) {
    ASSERT_TRUE(OnIsland());
    GameObject* ui = GameObject::Find("UI");
    ASSERT_NE(ui, nullptr);
    Transform* panel = ui->transform()->Find("Panels/PumpPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 900)) << "the pump never showed its panel";
    Frames(15);  // its pop-in tween
    auto image = Shot("island-pump-panel.png");
    ASSERT_TRUE(image);

    auto boxOf = [](Transform* t) {
        const auto c = t->gameObject()->GetComponent<RectTransform>()->GetWorldCorners();
        return Box{static_cast<int>(c[0].x) + 2, static_cast<int>(c[0].y) + 2, static_cast<int>(c[2].x) - 2,
                   static_cast<int>(c[2].y) - 2};
    };
    const Color yellow = panel->Find("Background/Buy")->GetComponent<Image>()->color;
    const auto isButton = [&](Color p) {
        return std::abs(p.r - yellow.r) < 0.03f && std::abs(p.g - yellow.g) < 0.03f && std::abs(p.b - yellow.b) < 0.03f;
    };
    for (const char* button : {"Background/Buy", "Background/Reward"}) {
        const Box box = boxOf(panel->Find(button));
        EXPECT_GT(Share(*image, box, isButton), 0.75f) << button << ": " << Describe(*image, box);
    }
    // The backing: no bright colour of the lit scene (the pump's red ring) shows through it; the
    // buttons' yellow and the white texts are left out.
    const Box back = boxOf(panel);
    const auto litColour = [](Color p) {
        const float hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
        const bool yellowish = p.r > 0.6f && p.g > 0.4f && p.b < 0.7f;
        return hi > 0.3f && hi - lo > 0.2f && !yellowish;
    };
    EXPECT_LT(Share(*image, back, litColour), 0.005f) << Describe(*image, back);
}

// At the end of the floor the rock the mine is cut into closes the view: no sky, no sea under the island.
TEST_F(IslandWindow, AtAFloorsEndTheMineViewShowsRock) {
    ASSERT_TRUE(OnIsland());
    Transform* end = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        GameObject* floor = GameObject::Find("Floor 1");
        end = floor ? floor->transform()->Find("End Left") : nullptr;
        const CameraFollow* camera = CameraFollow::Instance();
        return end && GameController::GameType() == GameType::Mine && camera && !camera->IsSweeping() &&
               !PlayerController::LiftMovement() && PlayerController::Position().x < end->position().x + 1.2f;
    }, 1200)) << "the run never walked to the floor's end: " << PlayerController::Position().x;
    Frames(10);
    auto image = Shot("island-mine-end.png");
    ASSERT_TRUE(image);
    const int w = image->width(), h = image->height();
    const Color sky = Camera::main()->backgroundColor;
    const Color sea = MaterialColor("Sea");
    const Box view{0, 0, w, h * 85 / 100};  // below the counters
    EXPECT_LT(Share(*image, view, [&](Color p) { return Shade(p, sky, 0.04f, 0.6f); }), 0.01f) << "sky at the floor's end";
    EXPECT_LT(Share(*image, view, [&](Color p) { return Shade(p, sea, 0.04f); }), 0.01f) << "sea at the floor's end";
    const Color rock = MaterialColor("Floor 1/Wall");
    EXPECT_GT(Share(*image, view, [&](Color p) { return Shade(p, rock, 0.04f, 0.2f); }), 0.4f) << Describe(*image, view);
}

// The night island reads as night: a dark sky, and ground lit by a moon, not black.
TEST_F(IslandWindow, TheNightIslandIsMoonlitNotBlack) {
    std::string error;
    ASSERT_NE(SceneManager::LoadSceneNow(2, LoadSceneMode::Single, error), nullptr) << error;
    ASSERT_TRUE(FramesUntil([] { return Camera::main() && GameController::Instance(); }, 150));
    Frames(30);
    auto image = Shot("island-night.png");
    ASSERT_TRUE(image);
    const int w = image->width(), h = image->height();
    const Color sky = Camera::main()->backgroundColor;
    EXPECT_LT(sky.r + sky.g + sky.b, 0.6f) << "a night sky";
    const Color grass = MaterialColor("Base/Island");
    const Box low{0, 0, w, h / 2};
    // The ground under the character shows its colour at more than half its brightness, bluish.
    EXPECT_GT(Share(*image, low, [&](Color p) { return Shade(p, grass, 0.08f, 0.55f); }), 0.4f) << Describe(*image, low);
    EXPECT_GT(Brightness(*image, low, [](Color) { return false; }), 0.45f) << Describe(*image, low);
}

}  // namespace
