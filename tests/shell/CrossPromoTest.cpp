/*
 * Follows the cross-promotion panel from its creation through the delayed show to the hide, by
 * movement, by time or by failure. MakePanel sets the island index, wires the panel while it is
 * inactive and then switches it on, which starts the wait. RunFor moves the clock past each limit,
 * and the SDK history tells which calls were made. The static flag isShowCrossPromo is what keeps
 * a second show from happening.
 */
#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameCoreFixture.h"
#include "shell/CrossPromoManager.h"

namespace shell_test {

// A cross-promotion panel (with its video area and content) under a parent, and a character.
class CrossPromo : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        CrossPromoManager::isShowCrossPromo = false;
        player = MakeFloatingPlayer({0, 0, 0});
    }
    void TearDown() override {
        // The flag is static, so a promo shown here would keep the panel quiet in whichever test
        // runs next.
        CrossPromoManager::isShowCrossPromo = false;
        GameCoreFixture::TearDown();
    }
    void MakePanel(int island) {
        // Written before the panel exists, because on index 0 the panel removes itself and its
        // parent.
        SaveDataManager::GetSaveGameData().indexLevel = island;
        parent = Make("PromoRoot");
        auto* o = Make("Promo");
        o->SetActive(false);
        o->transform()->SetParent(parent->transform(), false);
        panel = o->AddComponent<CrossPromoManager>();
        name = Make("Name")->AddComponent<engine::Text>();
        panel->gameNameText = name;
        button = Make("Button")->AddComponent<engine::Button>();
        panel->button = button;
        content = Make("Content");
        panel->content = content;
        video = Make("Video")->transform();
        video->SetParent(o->transform(), false);
        panel->video = video;
        o->SetActive(true);
        Step(1);
    }
    int Calls(const std::string& entry) {
        const auto& h = sdk()->history();
        return static_cast<int>(std::count(h.begin(), h.end(), entry));
    }
    float Scale() const { return panel->transform()->localScale().x; }

    PlayerController* player = nullptr;
    // An engine pointer, not a raw one: it turns false once the object is destroyed, which the
    // first-island test checks.
    engine::Ptr<engine::GameObject> parent;
    CrossPromoManager* panel = nullptr;
    engine::Text* name = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* content = nullptr;
    engine::Transform* video = nullptr;
};

TEST_F(CrossPromo, OnTheFirstIslandThePanelIsGone) {
    MakePanel(0);
    Step(1);
    EXPECT_FALSE(parent) << "the panel's parent is destroyed";
    CrossPromoManager::Initialize();
    RunFor(10);
    EXPECT_EQ(Calls("ShowCrossPromo"), 0);
}

TEST_F(CrossPromo, ShowsOnceAboutEightSecondsInAndHidesWhenTheCharacterMoves) {
    MakePanel(2);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FLOAT_EQ(video->localScale().x, 0.0f);
    // 7.9 seconds is just short of the delay, and 0.2 more takes it to 8.1.
    RunFor(7.9f);
    EXPECT_EQ(Calls("ShowCrossPromo"), 0);
    RunFor(0.2f);
    ASSERT_EQ(Calls("ShowCrossPromo"), 1);
    Step(2);
    EXPECT_TRUE(log.Contains("CROSSPROMO Success"));
    EXPECT_TRUE(CrossPromoManager::isShowCrossPromo);
    EXPECT_EQ(name->text, "Promo Game");
    // The panel and its video area grow from 0 to 1 within this time.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(video->localScale().x, 1.0f);

    button->Press();
    EXPECT_EQ(Calls("CrossPromoClick"), 1);

    // Standing still for 2 s, then the first move hides it.
    RunFor(2.0f);
    EXPECT_EQ(Calls("HideCrossPromo"), 0);
    player->transform()->SetPosition({0.5f, 0, 0});
    Step(2);
    EXPECT_EQ(Calls("HideCrossPromo"), 1);
    // The hide call comes first; the objects are switched off only after the closing animation has
    // had its time.
    RunFor(0.6f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(video->gameObject()->activeSelf());

    // Once per run of the app: a later check asks for nothing.
    CrossPromoManager::Initialize();
    RunFor(2);
    EXPECT_EQ(Calls("ShowCrossPromo"), 1);
}

TEST_F(CrossPromo, AStillCharacterSeesItForAtMostFiveSeconds) {
    MakePanel(1);
    RunFor(8.1f);
    ASSERT_EQ(Calls("ShowCrossPromo"), 1);
    // 4.7 seconds after the check at 8.1 the promo is still up; 0.5 more makes 5.2, past the limit
    // of five.
    RunFor(4.7f);
    EXPECT_EQ(Calls("HideCrossPromo"), 0);
    RunFor(0.5f);
    EXPECT_EQ(Calls("HideCrossPromo"), 1);
}

TEST_F(CrossPromo, AFailureHidesTheContentAndALaterCheckTriesAgain) {
    sdk()->settings().crossPromoOutcome = engine::SdkSettings::PromoOutcome::Fail;
    MakePanel(3);
    // Old text is put in so that the failure can be seen to clear it.
    name->text = "old";
    RunFor(8.2f);
    EXPECT_TRUE(log.Contains("CROSSPROMO Fail"));
    EXPECT_FALSE(CrossPromoManager::isShowCrossPromo);
    EXPECT_EQ(name->text, "");
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(Calls("HideCrossPromo"), 1);

    sdk()->settings().crossPromoOutcome = engine::SdkSettings::PromoOutcome::Success;
    CrossPromoManager::Initialize();
    // A check started by hand asks again within about a second, without the eight-second wait.
    RunFor(1.2f);
    EXPECT_EQ(Calls("ShowCrossPromo"), 2);
    EXPECT_TRUE(CrossPromoManager::isShowCrossPromo);
    button->Press();
    EXPECT_EQ(Calls("CrossPromoClick"), 1) << "a second show adds no second click listener";
}

}  // namespace shell_test
