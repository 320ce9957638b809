/*
 * Checks how a rewarded video is started through the static ShowReward and how its end reaches the
 * caller. The SDK settings decide whether a video is ready, how it ends and how many frames it
 * lasts, so they are set before the call. Step then lets frames pass until the callback runs, and
 * the SDK history shows which calls and events were sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTestSupport.h"
#include "shell/AdController.h"

namespace ad_controller_test {

// A screen with the joystick over all of it, the ad controller holding it, and an offer button.
class AdControllerTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The counter is static and outlives a test; without the reset the tenth video would fall
        // at another place in the count.
        AdController::rewardShowCounter = 0;
        auto* area = ImageAt("Area", canvasObject, {1000, 500});
        joystick = area->gameObject()->AddComponent<engine::Joystick>();
        joystick->background = Rect("Background", area->gameObject(), {200, 200});
        ads = Make("Ads")->AddComponent<AdController>();
        ads->joystick = joystick;
        auto* offer = Make("Offer");
        button = offer->AddComponent<engine::Button>();
        // ShowReward is handed only the button, so the animator sits on the same object to be
        // reachable from it.
        animator = offer->AddComponent<engine::Animator>();
    }
    // Compares whole history entries, so a prefix of an entry does not count.
    int Count(const std::string& entry) {
        const auto& h = sdk()->history();
        return static_cast<int>(std::count(h.begin(), h.end(), entry));
    }
    // Starts a video and lets it close.
    void Watch() {
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(AdController::ShowReward([](bool) {}));
        Step(4);
    }

    AdController* ads = nullptr;
    engine::Joystick* joystick = nullptr;
    engine::Button* button = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AdControllerTest, EveryTenthStartedVideoSendsTheTwoCountEvents) {
    sdk()->settings().rewardedOutcome = engine::SdkSettings::Outcome::Closed;  // a failed video still counts
    // Going to 31 also covers the video after a tenth: at 30 the progress event has been sent 30 /
    // 10 = 3 times, and at 31 it is still 3.
    for (int i = 1; i <= 31; ++i) {
        Watch();
        const bool tenth = i % 10 == 0;
        EXPECT_EQ(Count("CustomEvent count_rv_watched_" + std::to_string(i)), tenth ? 1 : 0) << i;
        EXPECT_EQ(Count("ProgressEvent count_rv_watched"), i / 10) << i;
    }
    EXPECT_EQ(AdController::rewardShowCounter, 31);
}

TEST_F(AdControllerTest, NoVideoReadyRefusesAtOnceAndNeverCalls) {
    sdk()->settings().rewardedReady = false;
    // Switched on first, so that the refusal has something to switch off.
    animator->SetEnabled(true);
    int calls = 0;
    EXPECT_FALSE(AdController::ShowReward(button, [&](bool) { ++calls; }));
    Step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(animator->enabled()) << "the offer's attention animation stops";
    EXPECT_FALSE(AdController::IsShowAd());
    EXPECT_EQ(AdController::rewardShowCounter, 0);
    EXPECT_EQ(Count("ShowRewarded "), 0);
    const auto& h = sdk()->history();
    EXPECT_TRUE(std::none_of(h.begin(), h.end(), [](const std::string& e) { return e.find("count_rv") != std::string::npos; }));
}

TEST_F(AdControllerTest, WhileAVideoPlaysTheJoystickIsReleasedAndTheAdStateHolds) {
    // Presses the middle of the 1000 x 500 area and drags 50 to the right, so the stick is held
    // when the video starts.
    Down(500, 250);
    Move(550, 250);
    ASSERT_GT(joystick->Horizontal(), 0.4f);
    sdk()->settings().rewardedDelayFrames = 5;
    std::vector<std::optional<bool>> results;
    // Empty until the callback runs, so a callback that was never called cannot pass for a false
    // state.
    std::optional<bool> adStateInCallback;
    EXPECT_TRUE(AdController::ShowReward(button, [&](bool completed) {
        results.emplace_back(completed);
        adStateInCallback = AdController::IsShowAd();
    }));
    EXPECT_TRUE(animator->enabled());
    // No frame has passed yet: the stick is released inside ShowReward itself.
    EXPECT_EQ(joystick->Horizontal(), 0);
    EXPECT_EQ(joystick->Vertical(), 0);
    // With a delay of 5 frames the video is still up after each of these 4; the 3 steps that
    // follow take it past its end.
    for (int i = 0; i < 4; ++i) {
        Step(1);
        EXPECT_TRUE(AdController::IsShowAd()) << i;
        EXPECT_TRUE(results.empty());
    }
    Step(3);
    ASSERT_EQ(results.size(), 1u) << "called exactly once";
    EXPECT_EQ(results[0], true);
    EXPECT_EQ(adStateInCallback, false) << "the ad state is cleared before the offer hears of the close";
    EXPECT_FALSE(AdController::IsShowAd());
}

TEST_F(AdControllerTest, ASkippedVideoReportsFalse) {
    sdk()->settings().rewardedOutcome = engine::SdkSettings::Outcome::Closed;
    std::vector<bool> results;
    // The return value says only that the video started. Whether it was watched to the end comes
    // through the callback.
    ASSERT_TRUE(AdController::ShowReward([&](bool completed) { results.push_back(completed); }));
    Step(5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdControllerTest, WithoutAControllerInTheSceneNothingIsShown) {
    // Destroyed at once, since the next call is made without a frame in between.
    engine::Object::DestroyImmediate(ads->gameObject());
    int calls = 0;
    EXPECT_FALSE(AdController::ShowReward([&](bool) { ++calls; }));
    Step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(AdController::IsShowAd());
    EXPECT_TRUE(log.Contains("no ad controller in the scene"));
    EXPECT_EQ(Count("ShowRewarded "), 0);
}

}  // namespace ad_controller_test
