/*
 * Covers the links of the settings panel: the privacy button, its ten-second hold, and the
 * community button with its badge. The fixture replaces the URL handler, so an opened page ends up
 * in the opened list, while calls to the SDK are counted from its history. Together the two show
 * which way a press went.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameCoreFixture.h"
#include "shell/DiscordTransitioner.h"
#include "shell/DiscordViewer.h"
#include "shell/PrivacyPolicyButton.h"

namespace shell_test {

// The settings panel's links, with opened pages recorded instead of launched.
class SettingsLinks : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        // The handler captures this, so TearDown has to replace it before the fixture is
        // destroyed.
        engine::Application::SetOpenUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::SetOpenUrlHandler({});
        // The event is static and a test adds a listener that captures a local by reference; left
        // in place, a later press would call into a dead stack frame.
        PrivacyPolicyButton::buttonClicked.Clear();
        GameCoreFixture::TearDown();
    }
    PrivacyPolicyButton* MakePrivacy() {
        auto* o = Make("Privacy");
        button = o->AddComponent<engine::Button>();
        auto* p = o->AddComponent<PrivacyPolicyButton>();
        p->OnPressedButtonTimeEnd.AddListener([this] { ++longPresses; });
        Step(1);
        return p;
    }
    // Counts entries that equal the text in full, not those that merely contain it.
    int Calls(const std::string& entry) {
        const auto& h = sdk()->history();
        return static_cast<int>(std::count(h.begin(), h.end(), entry));
    }

    std::vector<std::string> opened;
    engine::Button* button = nullptr;
    int longPresses = 0;
};

TEST_F(SettingsLinks, PrivacyOpensThePageUntilTheSdkSaysConsentRulesApply) {
    // Set before the button exists, so the SDK's answer is already decided when the button asks
    // for it.
    sdk()->settings().gdprApplies = true;
    int clicked = 0;
    PrivacyPolicyButton::buttonClicked.AddListener([&] { ++clicked; });
    auto* o = Make("Privacy");
    button = o->AddComponent<engine::Button>();
    o->AddComponent<PrivacyPolicyButton>();
    // Started, but the answer comes a frame later: the page opens.
    world->Tick(1.0f / 60);
    button->Press();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], PrivacyPolicyButton::kPrivacyPolicyUrl);
    EXPECT_NE(opened[0].find("app="), std::string::npos);
    Step(1);
    button->Press();
    // Still one page: the second press went to the SDK's privacy settings instead. The click event
    // and the log line come with both presses.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(Calls("ShowPrivacySettings"), 1);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(log.Count("Custom log show gdpr"), 2);
}

TEST_F(SettingsLinks, HoldingPrivacyTenSecondsRaisesItsEventOnce) {
    auto* privacy = MakePrivacy();
    engine::PointerEventData e;
    privacy->OnPointerDown(e);
    RunFor(9.5f);
    privacy->OnPointerUp(e);
    // This brings the time to 11.5 s since the press, so a release that failed to stop the count
    // would show up as an event.
    RunFor(2);
    EXPECT_EQ(longPresses, 0) << "released before 10 s";

    privacy->OnPointerDown(e);
    RunFor(10.5f);
    EXPECT_EQ(longPresses, 1);
    EXPECT_FALSE(privacy->isButtonTouch) << "the press ends with the event";
    // A further 11 s without a new press shows that the event does not arm itself again.
    RunFor(11);
    EXPECT_EQ(longPresses, 1);

    // Leaving the button ends a press too; pressing again starts the count afresh.
    privacy->OnPointerDown(e);
    RunFor(6);
    privacy->OnPointerExit(e);
    privacy->OnPointerDown(e);
    // The two holds add up to 12 s, so the event would fire here if leaving the button only paused
    // the count.
    RunFor(6);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(SettingsLinks, CommunityBadgeShowsInOneRunOnly) {
    struct Case {
        bool warn;
        int stored;
        bool badge;
    };
    // Needed for the community button to stay visible at all; the last test leaves this flag alone
    // and expects the object to be hidden.
    flags->_isDefaultDiscord = true;
    for (const Case c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "flag " << c.warn << " stored " << c.stored);
        engine::PlayerPrefs::SetInt(DiscordViewer::kWarningKey, c.stored);
        flags->_isWarningDiscord = c.warn;
        auto* o = Make("Community");
        auto* viewer = o->AddComponent<DiscordViewer>();
        auto* badge = Make("Badge")->AddComponent<engine::Image>();
        // Assigned after the component is added but before the first frame, which is when the
        // viewer decides about the badge.
        viewer->_warningImageInDiscord = badge;
        Step(1);
        EXPECT_EQ(badge->gameObject()->activeSelf(), c.badge);
        // Showing the badge stores 1, which is the starting value of the second row, where it
        // stays hidden. With the flag off the stored 0 is left untouched, so the badge is not used
        // up.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(DiscordViewer::kWarningKey), c.badge ? 1 : c.stored);
    }
}

TEST_F(SettingsLinks, CommunityButtonNeedsItsFlagAndOpensTheInvite) {
    auto* o = Make("Community");
    o->AddComponent<DiscordViewer>();
    Step(1);
    EXPECT_FALSE(o->activeSelf());

    // The object is inactive by now and no frame is run, so the transition has to work as a plain
    // call.
    o->AddComponent<DiscordTransitioner>()->TransitionInDiscord();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], DiscordTransitioner::URL);
}

}  // namespace shell_test
