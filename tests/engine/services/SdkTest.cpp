#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/DataFiles.h"
#include "engine/core/JsonText.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/LocalPublisherSdk.h"
#include "engine/services/RemoteConfig.h"
#include "support/WorldFixture.h"

namespace {

using engine::LocalPublisherSdk;
using engine::PublisherSdkService;
using engine::SdkSettings;

class SdkTest : public testing_support::WorldFixture {
protected:
    // Looks the service up on each call, so it also works after a test has replaced the world.
    LocalPublisherSdk& Sdk() { return dynamic_cast<LocalPublisherSdk&>(PublisherSdkService::Current()); }

    // Shows a video and records every call of its callback.
    bool Show(std::vector<bool>& calls) {
        // The callback keeps a reference to calls, so the vector has to live until the video has
        // reported or can no longer do so. Collecting results in a list shows a second call as
        // well as a wrong value.
        return PublisherSdkService::Current().ShowRewarded("test", [&calls](bool watched) { calls.push_back(watched); });
    }

    std::vector<engine::Json> AnalyticsLines() {
        std::vector<engine::Json> out;
        const auto text = engine::DataFiles::ReadText(engine::AnalyticsLog::kFileName);
        // No file yet means no events, which is not an error here.
        if (!text) return out;
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            std::string error;
            auto j = engine::ParseJson(line, error);
            // Each line has to be a complete JSON document. A bad line fails the test but is
            // skipped, so the remaining lines are still returned.
            EXPECT_TRUE(j.has_value()) << line << ": " << error;
            if (j) out.push_back(*j);
        }
        return out;
    }
};

TEST_F(SdkTest, RewardedOutcomesArriveOnceOnALaterFrame) {
    struct Case {
        SdkSettings::Outcome outcome;
        int delay;
        bool watched;
    } cases[] = {{SdkSettings::Outcome::Watched, 2, true}, {SdkSettings::Outcome::Closed, 1, false},
                 {SdkSettings::Outcome::Watched, 4, true}};
    for (const auto& c : cases) {
        Sdk().settings().rewardedOutcome = c.outcome;
        Sdk().settings().rewardedDelayFrames = c.delay;
        std::vector<bool> calls;
        ASSERT_TRUE(Sdk().IsRewardedReady());
        ASSERT_TRUE(Show(calls));
        EXPECT_TRUE(Sdk().IsRewardedShowing());
        EXPECT_TRUE(calls.empty()) << "never inside Show";
        // Stops one frame short of the delay. With a delay of 1 this steps zero frames, and the
        // single step below brings the result.
        Step(c.delay - 1);
        EXPECT_TRUE(calls.empty());
        Step();
        EXPECT_EQ(calls, std::vector<bool>{c.watched});
        EXPECT_FALSE(Sdk().IsRewardedShowing());
        // Ten further frames would reveal a callback that is delivered twice.
        Step(10);
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(SdkTest, NotReadyRefusesWithoutCallback) {
    Sdk().settings().rewardedReady = false;
    std::vector<bool> calls;
    EXPECT_FALSE(Sdk().IsRewardedReady());
    EXPECT_FALSE(Show(calls));
    // Stepping past the usual delay shows that a refused request was not merely queued.
    Step(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SdkTest, SecondShowWhileOnScreenIsRefused) {
    std::vector<bool> first, second;
    ASSERT_TRUE(Show(first));
    EXPECT_FALSE(Sdk().IsRewardedReady());
    EXPECT_FALSE(Show(second));
    // The settings are untouched here, so the default delay of 2 frames and the default outcome,
    // watched, apply. The refused second request must not disturb the first.
    Step(2);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(log.Contains("already on screen"));
    // Once closed, the next one may start, even from inside the callback.
    std::vector<bool> chained;
    ASSERT_TRUE(PublisherSdkService::Current().ShowRewarded("a", [&](bool) { EXPECT_TRUE(Show(chained)); }));
    // Two frames finish the outer video, whose callback starts the chained one, and two more
    // finish that.
    Step(4);
    EXPECT_EQ(chained, std::vector<bool>{true});
}

TEST_F(SdkTest, VideoThatNeverClosesTimesOutAsNotWatched) {
    // With this outcome the video does not report by itself, so only the timeout can end it.
    Sdk().settings().rewardedOutcome = SdkSettings::Outcome::Never;
    Sdk().settings().rewardedTimeoutSeconds = 1.0f;
    std::vector<bool> calls;
    ASSERT_TRUE(Show(calls));
    RunFor(0.9f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Sdk().IsRewardedShowing());
    // The total is now 1.1 s, just past the limit of 1 s, while the 0.9 s before was just short of
    // it.
    RunFor(0.2f);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("did not report back"));
    // The timeout must report once and not again for every further second.
    RunFor(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SdkTest, AnalyticsAreAppendedAsJsonLines) {
    auto& sdk = PublisherSdkService::Current();
    sdk.CustomEvent("take_oil_per_level", {{"value", "12.5"}});
    sdk.ProgressEvent(engine::ProgressStatus::Undefined, "count_rv_watched", 20);
    sdk.DesignEvent("level_start_3");
    // The quotes and the line break have to be escaped in the file. A raw line break would split
    // this event in two and upset both the parsing and the count of 4.
    sdk.CustomEvent("odd \"name\"\nwith newline");
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "custom");
    EXPECT_EQ(lines[0]["name"], "take_oil_per_level");
    EXPECT_EQ(lines[0]["values"]["value"], "12.5");
    EXPECT_TRUE(lines[0]["time"].is_number());
    EXPECT_EQ(lines[1]["kind"], "progress");
    EXPECT_EQ(lines[1]["name"], "count_rv_watched");
    EXPECT_EQ(lines[1]["values"]["status"], "undefined");
    EXPECT_EQ(lines[1]["values"]["score"], 20);
    EXPECT_EQ(lines[2]["kind"], "design");
    EXPECT_EQ(lines[2]["id"], "level_start_3");
    EXPECT_TRUE(lines[2]["values"].is_object() && lines[2]["values"].empty());
    EXPECT_EQ(lines[3]["name"], "odd \"name\"\nwith newline");

    // Appends survive a new stand-in (a restart) instead of replacing the file.
    Sdk().settings().analytics = false;
    sdk.CustomEvent("not written");
    world.reset();
    world = std::make_unique<engine::World>();
    PublisherSdkService::Current().CustomEvent("after restart");
    // Four lines from before and one from after the restart. The event sent while analytics was
    // off is not among them.
    EXPECT_EQ(AnalyticsLines().size(), 5u);
}

TEST_F(SdkTest, SettingsFileDrivesTheStandIn) {
    ASSERT_TRUE(engine::DataFiles::WriteTextAtomic(
        "sdk.json", R"({"rewardedReady": false, "rewardedOutcome": "closed", "rewardedDelayFrames": 3,
                        "cohort": "B", "gdprApplies": true, "crossPromoOutcome": "fail",
                        "crossPromoFailure": "NetworkError", "rewardedTimeoutSeconds": 5})"));
    world.reset();
    world = std::make_unique<engine::World>();
    const SdkSettings& s = Sdk().settings();
    EXPECT_FALSE(s.rewardedReady);
    EXPECT_EQ(s.rewardedOutcome, SdkSettings::Outcome::Closed);
    EXPECT_EQ(s.rewardedDelayFrames, 3);
    EXPECT_FLOAT_EQ(s.rewardedTimeoutSeconds, 5);
    EXPECT_EQ(Sdk().Cohort(), "B");
    EXPECT_EQ(s.crossPromoOutcome, SdkSettings::PromoOutcome::Fail);
    EXPECT_EQ(s.crossPromoFailure, int(engine::CrossPromoFailure::NetworkError));

    bool gdpr = false;
    Sdk().IsGdprApplicable([&](bool applies) { gdpr = applies; });
    // The answer does not come inside the call. It takes the step below, like the results of the
    // other requests.
    EXPECT_FALSE(gdpr);
    Step();
    EXPECT_TRUE(gdpr);
}

// Each row gives a settings text and what must come out of it. A text that is not a JSON object
// yields the defaults throughout, while a bad value costs only its own key: with an unknown
// outcome, rewardedReady false is still taken over. A delay of 0 and one of 1e12 both fall back to
// 2. A null cohort and an unknown key pass without a warning.
TEST_F(SdkTest, BadSettingsFallBackPerKey) {
    struct Case {
        const char* text;
        bool ready;
        int delay;
        std::optional<std::string> cohort;
        bool warns;
    } cases[] = {
        {"{not json", true, 2, std::nullopt, true},
        {"[1, 2]", true, 2, std::nullopt, true},
        {R"({"rewardedReady": "yes", "rewardedDelayFrames": 0})", true, 2, std::nullopt, true},
        {R"({"rewardedDelayFrames": 1e12, "cohort": 5})", true, 2, std::nullopt, true},
        {R"({"rewardedOutcome": "maybe", "rewardedReady": false})", false, 2, std::nullopt, true},
        {R"({"cohort": ""})", true, 2, std::nullopt, false},
        {R"({"cohort": null, "unknownKey": 1})", true, 2, std::nullopt, false},
        {R"({"cohort": "A", "rewardedDelayFrames": 7})", true, 7, "A", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::DataFiles::WriteTextAtomic("sdk.json", c.text));
        // The log keeps growing over the rows, so a warning is recognised by the count rising and
        // not by its mere presence.
        const int before = log.Count("sdk.json");
        const SdkSettings s = SdkSettings::Load();
        EXPECT_EQ(s.rewardedReady, c.ready) << c.text;
        EXPECT_EQ(s.rewardedDelayFrames, c.delay) << c.text;
        EXPECT_EQ(s.cohort, c.cohort) << c.text;
        EXPECT_EQ(log.Count("sdk.json") > before, c.warns) << c.text;
    }
}

TEST_F(SdkTest, CrossPromotionSuccessFailureAndHideEvent) {
    int hidden = 0;
    PublisherSdkService::Current().crossPromoHidden().AddListener([&] { ++hidden; });
    std::string shown;
    int failures = 0;
    Sdk().ShowCrossPromo([&](const engine::PromoGame& g) { shown = g.name; }, [&](engine::CrossPromoFailure) { ++failures; });
    // Still unset, because neither callback may run inside the call.
    EXPECT_EQ(shown, "");
    Step();
    EXPECT_EQ(shown, "Promo Game");
    Sdk().HideCrossPromo();
    // The second call finds nothing on screen, so the hide event is raised once and not twice.
    Sdk().HideCrossPromo();
    EXPECT_EQ(hidden, 1);

    Sdk().settings().crossPromoOutcome = SdkSettings::PromoOutcome::Fail;
    Sdk().ShowCrossPromo([&](const engine::PromoGame&) { ADD_FAILURE(); }, [&](engine::CrossPromoFailure) { ++failures; });
    Step();
    Sdk().HideCrossPromo();
    // The counter is shared by both requests, so 1 also proves that the successful one did not
    // report a failure.
    EXPECT_EQ(failures, 1);
    // A failed promotion was never shown, so hiding it raises no event and the count stays at 1.
    EXPECT_EQ(hidden, 1);

    Sdk().ShowCohortDebugMenu();
    Sdk().ShowPrivacySettings();
    EXPECT_EQ(Sdk().history().back(), "ShowPrivacySettings");
}

TEST_F(SdkTest, RemoteConfigAnswersLocallyWithItsOrigin) {
    std::vector<engine::ConfigOrigin> origins;
    // This listener stays attached for the whole test and gathers the origin of all three fetches,
    // while viaCallback below sees only its own.
    engine::RemoteConfig::fetchCompleted().AddListener([&](const engine::ConfigResponse& r) { origins.push_back(r.origin); });
    engine::RemoteConfig::Fetch({}, {});
    EXPECT_TRUE(origins.empty());
    Step();
    EXPECT_EQ(origins, std::vector<engine::ConfigOrigin>{engine::ConfigOrigin::Default});
    EXPECT_TRUE(log.Contains("origin Default"));

    ASSERT_TRUE(engine::DataFiles::WriteTextAtomic("remote_config.json", R"({"origin": "Cached", "values": {"speed": 2.5, "name": "x"}})"));
    // Starts as a value other than the expected one, so a callback that did not run cannot pass
    // for a correct answer.
    engine::ConfigOrigin viaCallback = engine::ConfigOrigin::Default;
    engine::RemoteConfig::Fetch({}, {}, [&](const engine::ConfigResponse& r) { viaCallback = r.origin; });
    Step();
    EXPECT_EQ(viaCallback, engine::ConfigOrigin::Cached);
    EXPECT_FLOAT_EQ(engine::RemoteConfig::GetFloat("speed"), 2.5f);
    EXPECT_EQ(engine::RemoteConfig::GetInt("name", 7), 7);  // wrong type: fallback

    ASSERT_TRUE(engine::DataFiles::WriteTextAtomic("remote_config.json", "{broken"));
    engine::RemoteConfig::Fetch({}, {});
    Step();
    // The fetch before this one added Cached, so a last entry of Default must come from the broken
    // file.
    EXPECT_EQ(origins.back(), engine::ConfigOrigin::Default);
    // The speed of 2.5 from the earlier fetch is gone as well: a file that cannot be read replaces
    // the old values with none.
    EXPECT_EQ(engine::RemoteConfig::GetFloat("speed", -1), -1);
}

}  // namespace
