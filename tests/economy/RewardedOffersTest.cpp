/*
 * Runs the economy's video offers through one shared test body. A table gives for an offer how to
 * build and click it, how to tell that its reward was granted, and which event the click sends.
 * The test picks an entry by name, sets what the simulated SDK will do, clicks, checks that
 * nothing is granted yet, steps until the video has closed and checks again. A new offer needs an
 * entry in the table and its name in the list of values at the end.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "economy/IdleIncomePanel.h"
#include "economy/IdleIncomeX2.h"
#include "economy/MineUpgradePanel.h"
#include "economy/OilPumpPanel.h"
#include "economy/ToolsPanel.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/DialogWindow.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "shell/AdController.h"

namespace economy_test {

// The order matters: OfferCaseName uses the number of the value as an index into its list of
// names.
enum class Video { NoneReady, Skipped, Watched };

// Every rewarded offer of the economy, each with a video that is not ready, skipped or watched.
class RewardedOffers : public game_test::GameCoreFixture,
                       public testing::WithParamInterface<std::tuple<std::string, Video>> {
protected:
    // Both functions take the fixture as an argument, because the table is built once and shared,
    // while gtest makes a new fixture for a test. Capturing a fixture would leave a dangling
    // reference. granted is called before and after the video, so it must not change anything.
    struct Offer {
        std::string name;
        std::function<void(RewardedOffers&)> arrangeAndClick;
        std::function<bool(RewardedOffers&)> granted;
        std::string clickEvent;  // sent on the click whether or not a video is ready
    };
    static const std::vector<Offer>& Offers();

    // 15 is less than the price of 20 that the tank and pick entries meet, which turns those
    // buttons into video offers.
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        InventoryController::Money.SetValue(15);
        Make("Ads")->AddComponent<AdController>();
    }
    // Closed is also set when no video is ready, but then rewardedReady is false and the outcome
    // is not reached.
    void SetVideo(Video v) {
        sdk()->settings().rewardedReady = v != Video::NoneReady;
        sdk()->settings().rewardedOutcome = v == Video::Watched ? engine::SdkSettings::Outcome::Watched
                                                                : engine::SdkSettings::Outcome::Closed;
    }
    // The panel is active on return, so callers assign its button afterwards, before the call that
    // uses it.
    template <class T>
    T* Panel(const std::string& name) {
        auto* o = Make(name);
        o->SetActive(false);
        auto* panel = o->AddComponent<T>();
        o->SetActive(true);
        return panel;
    }
    // The animator starts disabled, so finding it enabled later proves that the click switched it
    // on. The button is also remembered for Animated().
    engine::Button* OfferButton() {
        auto* o = Make("Offer");
        o->AddComponent<engine::Animator>()->SetEnabled(false);
        return button = o->AddComponent<engine::Button>();
    }
    // Gives false when no offer button was made.
    bool Animated() const { return button && button->GetComponent<engine::Animator>()->enabled(); }
    // Looks for the whole entry, so the event type in front of the name must match as well.
    bool Sent(const std::string& entry) {
        const auto& h = sdk()->history();
        return std::find(h.begin(), h.end(), entry) != h.end();
    }

    engine::Button* button = nullptr;
    OilPumpTrigger* pump = nullptr;
    engine::GameObject* secondTank = nullptr;
};

// Filled on the first call and kept for the whole run.
const std::vector<RewardedOffers::Offer>& RewardedOffers::Offers() {
    static const std::vector<Offer> offers = {
        {"Pump",
         [](RewardedOffers& t) {
             auto* p = t.Make("Pump");
             p->SetActive(false);
             t.pump = p->AddComponent<OilPumpTrigger>();
             // Full at 40 of 40, so doubling must show as 80.
             t.pump->maxCountOil = t.pump->countOil = 40;
             p->SetActive(true);
             auto* panel = t.Panel<OilPumpPanel>("PumpPanel");
             panel->rewordButton = t.OfferButton();
             // Set directly, standing in for the event of a player entering the pump.
             panel->currentPump = t.pump;
             panel->OnClickReworded();
         },
         [](RewardedOffers& t) {
             // Bought and doubled must come together. Comparing the two conditions catches one
             // without the other, both before the video closes and after it.
             if (t.pump->IsBought() != (t.pump->CountOil() == 80)) ADD_FAILURE() << "bought without doubling";
             return t.pump->IsBought();
         },
         ""},
        {"Tank",
         [](RewardedOffers& t) {
             t.flags->isReward = true;
             auto* panel = t.Panel<ToolsPanel>("Tools");
             panel->buttonBalonBuy = t.OfferButton();
             panel->ResetBalonValues();  // 20 > 15: offered for a video
             panel->OnClickUpgradeBalon();
         },
         [](RewardedOffers&) { return GameController::GameBalonLevel == 1; },
         "CustomEvent click_ad_upgrade_balon"},
        {"Pick",
         [](RewardedOffers& t) {
             t.flags->isReward = true;
             auto* panel = t.Panel<ToolsPanel>("Tools");
             panel->buttonPickBuy = t.OfferButton();
             // Begins at level 1, where the next pick costs 20, so the reward shows as level 2.
             GameController::GamePickLevel = 1;
             panel->ResetPickValues();  // 20 > 15: offered for a video
             panel->OnClickUpgradePick();
         },
         [](RewardedOffers&) { return GameController::GamePickLevel == 2; },
         "CustomEvent click_ad_upgrade_pick"},
        {"Floor",
         [](RewardedOffers& t) {
             auto* panel = t.Panel<MineUpgradePanel>("MinePanel");
             panel->buttonReward = t.OfferButton();
             // Far more than the 15 in hand: the reward has to come without this cost being paid.
             panel->nextUpgradeCost = 5000;
             panel->OnClickRewardButton();
         },
         [](RewardedOffers&) { return GameController::GameFloorLevel == 1; },
         ""},
        {"TowerOpen",
         [](RewardedOffers& t) {
             // With the tower still closed the first reward only opens it; its level stays 0.
             auto* panel = t.Panel<IdleIncomePanel>("IdlePanel");
             panel->buttonReward = t.OfferButton();
             panel->OnClickRewardButton();
         },
         [](RewardedOffers& t) {
             // The event must be sent exactly when the tower is open, so it is wrong both too
             // early and missing.
             if (t.Sent("DesignEvent bought_idle_income") != GameController::IdleOpen) ADD_FAILURE() << "open event";
             return GameController::IdleOpen && GameController::LevelIdleIncoming == 0;
         },
         ""},
        {"TowerLevel",
         [](RewardedOffers& t) {
             // The same button on an open tower raises the level instead, from 0 to 1.
             GameController::IdleOpen = true;
             auto* panel = t.Panel<IdleIncomePanel>("IdlePanel");
             panel->buttonReward = t.OfferButton();
             panel->OnClickRewardButton();
         },
         [](RewardedOffers&) { return GameController::LevelIdleIncoming == 1; },
         ""},
        {"OfflineDoubling",
         [](RewardedOffers& t) {
             // The second tank hides its holder when the scene starts; the dialog must still reach it.
             t.secondTank = t.Make("Holder");
             auto* middle = t.Make("Middle");
             middle->transform()->SetParent(t.secondTank->transform(), false);
             auto* x2 = t.Make("X2");
             // The component sits two parents below the holder, so the dialog can't count on a
             // direct child.
             x2->transform()->SetParent(middle->transform(), false);
             x2->AddComponent<IdleIncomeX2>();
             t.Step(1);
             // A failure here leaves only the lambda, so the test body would still go on to its
             // own checks.
             ASSERT_FALSE(t.secondTank->activeSelf());
             auto* dialog = t.Panel<DialogWindow>("Dialog");
             dialog->idleIncomeX2 = t.OfferButton();
             dialog->InitPanel();
             dialog->OnClickDoubleIncomeReward();
         },
         [](RewardedOffers& t) { return t.secondTank->activeSelf(); },
         ""},
    };
    return offers;
}

TEST_P(RewardedOffers, GrantOnlyForAWatchedVideoAndNeverTakeMoney) {
    const auto& [name, video] = GetParam();
    const auto& offers = Offers();
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const Offer& o) { return o.name == name; });
    // Stops on a name that is not in the table, before the iterator is used.
    ASSERT_NE(offer, offers.end());
    SetVideo(video);
    offer->arrangeAndClick(*this);
    // Read straight after the click, before any step, while a ready video is still open.
    EXPECT_EQ(Animated(), video != Video::NoneReady) << "the offer's animation runs only while a video is shown";
    EXPECT_FALSE(offer->granted(*this)) << "nothing before the video closes";
    // Five steps give the video time to close and its result time to arrive.
    Step(5);
    EXPECT_EQ(offer->granted(*this), video == Video::Watched);
    // The balance stays at 15 in all outcomes, also when the reward is granted.
    EXPECT_EQ(InventoryController::Money.Value(), 15);
    if (!offer->clickEvent.empty()) {
        EXPECT_TRUE(Sent(offer->clickEvent));
    }
}

// Joins both parameters into a name such as PumpSkipped. gtest needs unique names made of plain
// letters, digits and underscores.
std::string OfferCaseName(const testing::TestParamInfo<std::tuple<std::string, Video>>& info) {
    static const char* videos[] = {"NoneReady", "Skipped", "Watched"};
    return std::get<0>(info.param) + videos[static_cast<int>(std::get<1>(info.param))];
}

// 7 offers with 3 video states make 21 tests. The strings must match the names in Offers().
INSTANTIATE_TEST_SUITE_P(EveryOffer, RewardedOffers,
                         testing::Combine(testing::Values("Pump", "Tank", "Pick", "Floor", "TowerOpen", "TowerLevel",
                                                          "OfflineDoubling"),
                                          testing::Values(Video::NoneReady, Video::Skipped, Video::Watched)),
                         OfferCaseName);

}  // namespace economy_test
