// The small UI widgets and scene components: progress bar, pop-up and sprite-swap buttons, link
// opening, colour changer, fog-free camera, particle group and the offline time tracker.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "modules/ButtonPopupOnClick.h"
#include "modules/ButtonSpriteSwapper.h"
#include "modules/MaterialColorChanger.h"
#include "modules/NoFog.h"
#include "modules/OfflineTimeTracker.h"
#include "modules/OpenHyperlinks.h"
#include "modules/OpenURLButton.h"
#include "modules/RadialProgressBar.h"
#include "support/WorldFixture.h"

namespace modules_test {

using namespace std::chrono_literals;
using engine::Vector3;

// Render settings are static and would carry over into the next test, so they are reset before the
// world is torn down.
class SmallWidgetsTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        engine::RenderSettings::Reset();
        WorldFixture::TearDown();
    }
    // Renderers hold this material by raw pointer. As a fixture member it is destroyed only after
    // TearDown has finished.
    std::unique_ptr<engine::Material> material = std::make_unique<engine::Material>();
};

TEST_F(SmallWidgetsTest, ProgressBarWritesOneMinusProgressAtLeastAHalfPercent) {
    auto* go = Make("Bar");
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials.emplace_back(material.get());
    auto* bar = go->AddComponent<RadialProgressBar>();
    ASSERT_TRUE(bar->thisMaterial);
    EXPECT_NE(bar->thisMaterial.get(), material.get()) << "the renderer's own copy";
    struct Case {
        float progress, cutoff;
    };
    // The cutoff is 1 - progress, with progress first held to 0..1, so 3 acts like 1 and -1 like
    // 0. It never drops below 0.005, even at full progress.
    for (const Case& c : {Case{0, 1}, Case{1, 0.005f}, Case{3, 0.005f}, Case{-1, 1}, Case{0.25f, 0.75f}}) {
        bar->SetProgress(c.progress);
        EXPECT_FLOAT_EQ(bar->thisMaterial->GetFloat("_Cutoff"), c.cutoff) << c.progress;
    }
}

TEST_F(SmallWidgetsTest, PopupRestartsFromTheInitialScaleOnEachClick) {
    auto* go = Make("Pop");
    auto* button = go->AddComponent<engine::Button>();
    auto* pop = go->AddComponent<ButtonPopupOnClick>();
    pop->animationTime = 0.075f;
    // The curve is 0 at both ends and 1 in the middle, so the button swells and then returns to
    // its initial scale.
    pop->animationCurve = engine::AnimationCurve{engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1), engine::Keyframe(1, 0)};
    Step();
    button->Press();
    float largest = 0;
    for (int i = 0; i < 2; ++i) {
        largest = std::max(largest, go->transform()->localScale().x);
        Step(1, 0.015f);
    }
    // After 0.03 s of 0.075 s the animation is 40% through and still growing towards its peak at
    // 50%. A restart therefore shows at once as a smaller scale.
    const float beforeSecond = go->transform()->localScale().x;
    button->Press();  // 0.03 s later: starts over from the initial scale
    EXPECT_LT(go->transform()->localScale().x, beforeSecond);
    // Ten frames last 0.15 s, twice the animation time, so the second run is over before the final
    // checks.
    for (int i = 0; i < 10; ++i) {
        largest = std::max(largest, go->transform()->localScale().x);
        Step(1, 0.015f);
    }
    EXPECT_GT(largest, 1.0f);
    // If the second click had taken the enlarged scale as its starting point, the peak would
    // exceed 1.25.
    EXPECT_LE(largest, 1.25f + 1e-4f);
    EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-3f);
}

TEST_F(SmallWidgetsTest, SpriteSwapperFollowsItsToggle) {
    auto* go = Make("Switch");
    auto* image = go->AddComponent<engine::Image>();
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto on = std::make_unique<engine::Sprite>(), off = std::make_unique<engine::Sprite>();
    auto* swapper = go->AddComponent<ButtonSpriteSwapper>();
    swapper->buttonOn = on.get();
    swapper->buttonOff = off.get();
    EXPECT_FALSE(image->sprite) << "no sprite before the first change";
    // The swap is driven by the toggle's change notification, so the image stays without a sprite
    // until the first change.
    toggle->SetIsOn(true);
    EXPECT_EQ(image->sprite.get(), on.get());
    toggle->SetIsOn(false);
    EXPECT_EQ(image->sprite.get(), off.get());
}

TEST_F(SmallWidgetsTest, LinkButtonOpensOnlyWhileEnabledAndOnlyWebAddresses) {
    auto* go = Make("Link");
    auto* button = go->AddComponent<engine::Button>();
    auto* link = go->AddComponent<OpenURLButton>();
    link->url = "https://example.org/a";
    button->Press();
    EXPECT_TRUE(log.Contains("OpenURL: https://example.org/a"));
    // Clears the line from the first press, or the check below would find it and fail.
    log.Clear();
    link->SetEnabled(false);
    // The button itself is still enabled and reports the press. It is the disabled link component
    // that must not react.
    button->Press();
    EXPECT_FALSE(log.Contains("OpenURL"));
    link->SetEnabled(true);
    // A file address is refused with a log line, so the url field cannot be used to open local
    // files.
    link->url = "file:///etc/passwd";
    button->Press();
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(SmallWidgetsTest, HyperlinkClickOffTheLinkWritesNothing) {
    auto* go = Make("Text");
    auto* text = go->AddComponent<engine::Text>();
    text->text = R"(<link="https://example.org/x">here</link>)";
    auto* links = go->AddComponent<OpenHyperlinks>();
    links->text = text;
    engine::PointerEventData miss;
    miss.position = {-500, -500};
    links->OnPointerClick(miss);
    EXPECT_FALSE(log.Contains("Opened link"));
    // Without a text component there is nothing to search for links. The click has to return
    // quietly, and the test passes if it does not crash.
    links->text = nullptr;
    links->OnPointerClick(miss);
}

TEST_F(SmallWidgetsTest, ColourRunsThroughTheGradientAndStartsOver) {
    auto* go = Make("Glow");
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials.emplace_back(material.get());
    go->SetActive(false);
    auto* changer = go->AddComponent<MaterialColorChanger>();
    changer->colorGradient.SetKeys({{engine::Color::black(), 0}, {engine::Color::white(), 1}}, {{1, 0}, {1, 1}});
    // The speed counts gradient lengths per second, so 2 means 0.5 s from black to white.
    changer->colorChangeSpeed = 2;  // half a second end to end
    go->SetActive(true);
    auto* own = go->GetComponent<engine::MeshRenderer>()->material();
    // The start colour is already written on activation, before any frame has run.
    EXPECT_FLOAT_EQ(own->GetColor("_Color").r, 0);
    // Fifteen frames are 0.25 s, which at speed 2 is halfway along the gradient, a grey of 0.5.
    Step(15, 1.0f / 60);  // a quarter second
    EXPECT_NEAR(own->GetColor("_Color").r, 0.5f, 0.02f);
    // The end colour holds for one frame, then the run starts over.
    int frames = 0;
    while (own->GetColor("_Color").r < 1 && frames++ < 20) Step(1, 1.0f / 60);
    // About 15 more frames lead to the end, and 17 leaves a little room for rounding. The limit of
    // 20 in the loop keeps a stuck colour from hanging the test.
    EXPECT_LE(frames, 17);
    Step(1, 1.0f / 60);
    // The new run begins at exactly 0, with no leftover time carried over from the old one.
    EXPECT_FLOAT_EQ(own->GetColor("_Color").r, 0);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 1) << "the shared material stays as it is";
}

TEST_F(SmallWidgetsTest, NoFogCameraKeepsFogChangesMadeAfterTheStart) {
    auto* go = Make("Cam");
    go->AddComponent<engine::Camera>();
    go->AddComponent<NoFog>();
    engine::RenderSettings::fog = false;
    Step();
    // The camera may change fog only around its own rendering and must put back the value found
    // just before. Restoring one saved at the start, false here, would undo this change.
    engine::RenderSettings::fog = true;  // switched on by other code after the scene started
    Step();
    EXPECT_TRUE(engine::RenderSettings::fog);
}

// Pins the wall clock to a fixed moment so that stored times and differences come out exact.
class OfflineTimeTrackerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::WallClock::Pin(engine::WallClock::Clock::time_point(1'700'000'000s));
    }
    OfflineTimeTracker* Track() { return Make("Tracker")->AddComponent<OfflineTimeTracker>(); }
};

TEST_F(OfflineTimeTrackerTest, MeasuresTheTimeSinceThePauseOfAnEarlierRun) {
    EXPECT_EQ(Track()->ApplicationOfflineTimeSeconds, 0);
    EXPECT_TRUE(log.Contains("ApplicationCloseTime hasn't key"));
    // The close time is stored on pause, so a run that is never closed in an orderly way still
    // leaves one behind.
    world->SendApplicationPause(true);
    EXPECT_TRUE(log.Contains("App Close"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("ApplicationCloseTime"), "11/14/2023 22:13:20");
    // Moves the clock on by 7200 s, two hours. The tracker created next reads the stored time at
    // start-up, as a new run would.
    engine::WallClock::Pin(engine::WallClock::Clock::time_point(1'700'007'200s));
    auto* later = Track();
    EXPECT_FLOAT_EQ(later->ApplicationOfflineTimeSeconds, 7200);
    EXPECT_FLOAT_EQ(later->ApplicationOfflineTimeHours, 2);
    EXPECT_TRUE(log.Contains("close time (sec) = 11/14/2023 22:13:20"));
}

TEST_F(OfflineTimeTrackerTest, FutureAndUnreadableCloseTimesCountAsNow) {
    // A future time would give a negative duration. Words, a month of 13 and trailing text cannot
    // be read as a date. Each case counts as no time offline.
    for (const char* stored : {"12/31/2099 10:00:00", "garbage", "13/40/2023 25:61:00", "11/14/2023 22:13:20 extra", ""}) {
        engine::PlayerPrefs::SetString("ApplicationCloseTime", stored);
        EXPECT_EQ(Track()->ApplicationOfflineTimeSeconds, 0) << stored;
    }
    // Bad stored data is treated as an ordinary case, so it must not be logged as an error.
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace modules_test
