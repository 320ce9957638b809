/*
 * Sends design, custom and progress events through PublisherSdk and checks that they arrive in the
 * SDK's call history, in the analytics.jsonl file, or in both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/PublisherSdk.h"
#include "support/WorldFixture.h"

namespace publisher_sdk_test {

class PublisherSdkAccess : public testing_support::WorldFixture {};

TEST_F(PublisherSdkAccess, GameEventsReachTheSdkAndTheAnalyticsFile) {
    PublisherSdk::SendDesignEvent("level_start_1");
    PublisherSdk::SendCustomEvent("island_reached_3");
    PublisherSdk::SendProgressEvent(PublisherSdk::ProgressStatus::Start, "island_reached", 3);
    ASSERT_NE(sdk(), nullptr);
    const auto& h = sdk()->history();
    EXPECT_NE(std::find(h.begin(), h.end(), "DesignEvent level_start_1"), h.end());
    EXPECT_NE(std::find(h.begin(), h.end(), "CustomEvent island_reached_3"), h.end());
    // The file is read straight after the sends, with no frame run and no flush, so events must
    // already be on disk when the send calls return.
    std::ifstream in(data.path() / "analytics.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    // The whole file is printed on failure, which shows what was written instead.
    EXPECT_NE(text.str().find("\"id\":\"level_start_1\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"status\":\"start\""), std::string::npos) << text.str();
    EXPECT_FALSE(PublisherSdk::GetCohort().has_value()) << "the stand-in has no cohort unless sdk.json sets one";
}

}  // namespace publisher_sdk_test
