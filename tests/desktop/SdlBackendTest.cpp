/*
 * Drives the SDL backend through a window and checks what comes out: the choice between window and
 * headless, pixels of a built scene, callbacks and input made from SDL events, and the rewarded
 * video. The window tests share a fixture that supplies the backend, the world, Frames to advance
 * and Shot to read the picture back. An event pushed to SDL's queue takes effect when the backend
 * pumps it, so the checks come after a pump or a frame. Image rows count up from the bottom while
 * SDL's mouse rows count down from the top, hence the kH - y conversions.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopPublisherSdk.h"
#include "engine/backend/sdl/FrontChoice.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Service.h"
#include "tests/desktop/DesktopTestScene.h"
#include "tests/desktop/DesktopWindow.h"

namespace {

using namespace engine;

// Keeps the callbacks as words in arrival order, so a test can check their order as well as their
// number.
struct DesktopFocusLog : Behaviour {
    std::vector<std::string> calls;
    void OnApplicationFocus(bool focus) override { calls.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

// Adds nothing to the base; it gives the window tests below a suite name of their own.
class DesktopFront : public desktop_test::DesktopWindow {};

::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.06f) {
    // Compares channel by channel and ignores alpha. With the default tolerance a wanted 0.50
    // accepts 0.44 to 0.56, about 15 steps of an 8-bit channel.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance && std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

}  // namespace

ISLE_TYPE(DesktopFocusLog) { type.Base<Behaviour>(); }

// Either display variable is enough for a window, the headless flag wins over both, and an empty
// string counts the same as an unset variable.
TEST(DesktopFrontChoice, WindowOnlyWithADisplayAndNoHeadlessFlag) {
    struct Case {
        bool headless;
        const char* x11;
        const char* wayland;
        Front want;
    };
    const Case cases[] = {
        {false, ":0", nullptr, Front::Window},      {false, nullptr, "wayland-0", Front::Window},
        {true, ":0", "wayland-0", Front::Headless}, {false, nullptr, nullptr, Front::Headless},
        {false, "", "", Front::Headless},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseFront(c.headless, c.x11, c.wayland), c.want) << c.headless << " " << (c.x11 ? c.x11 : "-");
}

TEST_F(DesktopFront, SceneShowsSkyGroundAndUi) {
    desktop_test::BuildScene();
    Frames(3);
    EXPECT_EQ(Screen::width(), kW);
    EXPECT_EQ(Screen::height(), kH);
    auto image = Shot("scene.png");
    ASSERT_TRUE(image);
    // The size checks stop the test on failure, because the pixel reads below use coordinates
    // worked out from kW and kH.
    ASSERT_EQ(image->width(), kW);
    ASSERT_EQ(image->height(), kH);
    // Sky across the top, ground across the bottom (lit, so only its hue is fixed), the UI image where
    // it was placed, and the label's white text somewhere in its strip at the top.
    EXPECT_TRUE(Near(image->GetPixel(kW / 2, kH - 100), desktop_test::kSky));
    EXPECT_TRUE(Near(image->GetPixel(10, kH - 200), desktop_test::kSky));
    // Lighting changes the brightness, so green has to lead red and blue by more than 0.2 instead
    // of matching a fixed colour.
    for (int x : {kW / 2, kW - 20}) {
        const Color g = image->GetPixel(x, 10);
        EXPECT_GT(g.g, g.r + 0.2f) << x;
        EXPECT_GT(g.g, g.b + 0.2f) << x;
    }
    // The next three probes pin the badge down: 5 pixels inside its lower left corner, 3 inside
    // its upper right corner, and 4 beyond its right edge, where its colour must be gone.
    EXPECT_TRUE(Near(image->GetPixel(static_cast<int>(desktop_test::kBadgeX + 5), static_cast<int>(desktop_test::kBadgeY + 5)),
                     desktop_test::kBadge));
    EXPECT_TRUE(Near(image->GetPixel(static_cast<int>(desktop_test::kBadgeX + desktop_test::kBadgeW - 3),
                                     static_cast<int>(desktop_test::kBadgeY + desktop_test::kBadgeH - 3)),
                     desktop_test::kBadge));
    EXPECT_FALSE(Near(image->GetPixel(static_cast<int>(desktop_test::kBadgeX + desktop_test::kBadgeW + 4),
                                      static_cast<int>(desktop_test::kBadgeY + 5)),
                      desktop_test::kBadge));
    // Counts bright pixels in the top 60 rows. A total above 40 shows that text was drawn without
    // depending on the exact shape or place of a glyph.
    int white = 0;
    for (int y = kH - 60; y < kH; ++y)
        for (int x = 0; x < kW; ++x) white += image->GetPixel(x, y).r > 0.9f && image->GetPixel(x, y).b > 0.9f;
    EXPECT_GT(white, 40);
}

TEST_F(DesktopFront, WindowEventsReachTheGame) {
    auto* log = GameObject::Create("Log")->AddComponent<DesktopFocusLog>();
    // SDL_PushEvent copies the event into the queue, so the local may go out of scope as soon as
    // the call returns.
    auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 30;
    click.button.y = 40;
    SDL_PushEvent(&click);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_e;
    SDL_PushEvent(&key);
    // Pumping hands the queued events to the engine and the tick lets the world run on them; the
    // checks below need both.
    backend->PumpEvents(*world);
    world->Tick(1.0f / 30);
    // Minimising twice pauses once.
    ASSERT_GE(log->calls.size(), 4u);
    // The size check above makes begin() + 4 valid. Later entries are left out of this comparison,
    // but the count of pauses below covers the whole log.
    EXPECT_EQ(std::vector<std::string>(log->calls.begin(), log->calls.begin() + 4),
              (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "pause"), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 30);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, static_cast<float>(kH - 40));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_FALSE(backend->CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend->PumpEvents(*world);
    EXPECT_TRUE(backend->CloseRequested());
}

TEST_F(DesktopFront, RewardedVideoCoversTheScreenAndReportsHowItEnded) {
    desktop_test::BuildScene();
    // The cast gives null when another kind of publisher service is current, and the assertion
    // then ends the test before sdk is used.
    auto* sdk = dynamic_cast<DesktopPublisherSdk*>(&PublisherSdkService::Current());
    ASSERT_TRUE(sdk);
    std::optional<bool> result;
    // The optional tells "not reported yet" from a reported false, which a plain bool could not.
    ASSERT_TRUE(sdk->ShowRewarded("test", [&](bool watched) { result = watched; }));
    // One video is already showing, so a second request is refused.
    EXPECT_FALSE(sdk->ShowRewarded("again", [](bool) {}));
    Frames(2);
    auto image = Shot("rewarded.png");
    ASSERT_TRUE(image);
    const Color middle = image->GetPixel(kW / 2, kH / 4);
    EXPECT_LT(middle.r + middle.g + middle.b, 0.4f);

    // A click on the close button ends it early: false, on a later frame.
    const Rect close = DesktopPublisherSdk::CloseButton({static_cast<float>(kW), static_cast<float>(kH)});
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = static_cast<int>(close.center().x);
    // The button's rectangle counts from the bottom, so its centre is flipped into SDL's top-down
    // rows.
    click.button.y = kH - static_cast<int>(close.center().y);
    SDL_PushEvent(&click);
    Frames(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the click did not reach the game

    // Watched to the end: true.
    result.reset();
    ASSERT_TRUE(sdk->ShowRewarded("test", [&](bool watched) { result = watched; }));
    // At four frames a second this stops one second before the end: a length of 10 would give 36
    // frames, or 9 s. The 8 frames further down add 2 s and cross the end.
    Frames(static_cast<int>(DesktopPublisherSdk::kVideoSeconds * 4) - 4, 0.25f);
    EXPECT_FALSE(result.has_value());
    Frames(8, 0.25f);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
}
