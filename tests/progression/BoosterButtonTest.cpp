/*
 * Drives the HUD power button and the take-by-video pop-up through clicks, pickups and a scripted
 * rewarded video, and checks stock, timers and visibility. A click spends stock if there is any
 * and otherwise asks for a video, whose outcome arrives some frames later and either starts or
 * extends the booster or adds to the stock. Button, pop-up and pickups meet through the shared
 * inventory stores, the events and the booster controller. Stores and cohort flags are therefore
 * set before the panel is initialised, and frames are run before a video's result is checked.
 */
#include <algorithm>
#include <string>

#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/DialogWindow.h"
#include "game/EventManager.h"
#include "progression/BoosterFixture.h"
#include "progression/DoubleGemBonusItem.h"
#include "progression/PowerBonusItem.h"
#include "progression/PowerBonusUI.h"
#include "progression/TakeBoosterRV.h"

namespace progression_test {

// The power button of the HUD column, set up as the panel framework does when the island starts.
class BoosterButtons : public BoosterFixture {
protected:
    // The controller is made before the button, as clicks start boosters through it. The spacing
    // of 10 and the row height of 40 are the values that the layout animations must give back at
    // the end.
    void SetUp() override {
        BoosterFixture::SetUp();
        Controller();
        auto* column = Make("Column");
        group = column->AddComponent<engine::VerticalLayoutGroup>();
        group->spacing = 10;
        auto* o = Child("PowerButton", column);
        o->AddComponent<engine::RectTransform>()->sizeDelta = {80, 80};
        ui = o->AddComponent<PowerBonusUI>();
        ui->group = group;
        ui->defaultButton = Child("Default", o);
        ui->adButton = Child("Ad", o);
        ui->countBoost = Child("Count", o)->AddComponent<engine::Text>();
        ui->containerBoost = Child("Container", o)->transform();
        auto* row = Child("Row", o);
        ui->textParent = row->AddComponent<engine::RectTransform>();
        ui->textParent->sizeDelta = {80, 40};
        ui->containerTimer = Child("TimerBox", row)->transform();
        ui->timer = Child("Timer", ui->containerTimer->gameObject())->AddComponent<engine::Text>();
    }
    // The parent is set without keeping the world position, so the child keeps its own local
    // values under the new parent.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        auto* o = Make(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    // Both stores are filled before InitPanel, so the panel sees them as the state at the start of
    // the island and not as later changes.
    void Start(int stock, bool found) {
        InventoryController::PowerBonus.SetValue(stock);
        InventoryController::OpenPower.SetValue(found);
        ui->InitPanel();
    }
    // Compares whole history entries, including the trailing space, so an entry with further text
    // after it is not counted.
    int Shown() {
        const auto& h = sdk()->history();
        return static_cast<int>(std::count(h.begin(), h.end(), "ShowRewarded "));
    }
    bool Visible() const { return ui->gameObject()->activeSelf(); }

    engine::VerticalLayoutGroup* group = nullptr;
    PowerBonusUI* ui = nullptr;
};

// Two units of stock give 60 + 60 = 120 s and leave none. The third click asks for a video and the
// fourth falls into the wait. The reward adds another 60 s, less the few frames run meanwhile, and
// does not touch the stock.
TEST_F(BoosterButtons, ClicksSpendTheStockThenAskForOneVideoAtATime) {
    Start(2, true);
    ui->OnClickButton();
    ui->OnClickButton();
    EXPECT_FLOAT_EQ(boosters->power.Timer, 120) << "started, then extended";
    EXPECT_EQ(InventoryController::PowerBonus.Value(), 0);
    EXPECT_TRUE(ui->adButton->activeSelf());
    EXPECT_FALSE(ui->defaultButton->activeSelf());
    ui->OnClickButton();
    ui->OnClickButton();  // awaiting: not asked again
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(ui->isWaitReward);
    Step(4);
    EXPECT_FALSE(ui->isWaitReward);
    EXPECT_NEAR(boosters->power.Timer, 180, 0.1f) << "the watched video extends the running booster";
    EXPECT_EQ(InventoryController::PowerBonus.Value(), 0);
}

// The waiting flag must not stay set when no video could be shown, because a waiting button
// ignores clicks and would then be stuck.
TEST_F(BoosterButtons, NoVideoReadyLeavesTheButtonClickable) {
    Start(0, true);
    sdk()->settings().rewardedReady = false;
    ui->OnClickButton();
    EXPECT_FALSE(ui->isWaitReward);
    Step(4);
    EXPECT_TRUE(controller->boosters.empty());
    sdk()->settings().rewardedReady = true;
    ui->OnClickButton();
    EXPECT_TRUE(ui->isWaitReward);
}

TEST_F(BoosterButtons, AWatchedVideoStartsTheBoosterOrAddsOneToTheStock) {
    for (const bool additive : {false, true}) {
        flags->isRewardBoosterAdditive = additive;
        // Ends the booster left from the first pass, as 1000 s is far beyond its 60 s. The loop
        // walks a copy of the list, so it holds even if an update changes the list. The frame
        // after it lets the controller drop what has ended.
        for (Booster* b : std::vector<Booster*>(controller->boosters)) b->Update(1000);
        Step(1);
        Start(0, true);
        ui->OnClickButton();
        Step(4);
        // From a stock of 0, the additive cohort ends with a stock of 1 and nothing running, and
        // the other cohort with a stock of 0 and a running booster.
        EXPECT_EQ(InventoryController::PowerBonus.Value(), additive ? 1 : 0) << additive;
        EXPECT_EQ(controller->boosters.empty(), additive) << additive;
    }
    sdk()->settings().rewardedOutcome = engine::SdkSettings::Outcome::Closed;
    // The second pass left one unit in stock. Without this reset the click would spend it and no
    // video would be asked for.
    InventoryController::PowerBonus.SetValue(0);
    ui->OnClickButton();
    Step(4);
    EXPECT_EQ(InventoryController::PowerBonus.Value(), 0) << "a skipped video grants nothing";
    EXPECT_FALSE(ui->isWaitReward);
}

// The button is marked for the look that the current flags do not use. Stock, discovery and a
// running booster each could make a button appear, so all three are tried after the set-up.
TEST_F(BoosterButtons, AButtonOfTheOtherLookStaysHidden) {
    ui->isNewBooster = true;
    Start(0, false);
    InventoryController::PowerBonus.SetValue(5);
    InventoryController::OpenPower.SetValue(true);
    BoosterController::AddNewBooster(BoosterType::Power);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(ui->timer->text, "") << "its timer row is never shown";
}

TEST_F(BoosterButtons, AnIslandStartWithTheKindFoundPopsTheButtonInWithoutAHint) {
    auto* d = Make("Dialog");
    d->SetActive(false);
    auto* dialog = d->AddComponent<DialogWindow>();
    dialog->power = Make("PowerHint");
    d->SetActive(true);
    // The dialog is set up just before the button, so the first-find event sent during Start falls
    // into the 0.5 s in which the dialog does not listen yet.
    dialog->InitPanel();
    int firstFinds = 0;
    EventManager::OnFirstTakePower.AddListener([&] { ++firstFinds; });
    Start(3, true);
    EXPECT_EQ(firstFinds, 1);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(ui->countBoost->text, "3");
    EXPECT_EQ(ui->lastValue, 3);
    EXPECT_TRUE(ui->defaultButton->activeSelf());
    // The scale starts at 0 and must reach exactly 1. The layout spacing is changed along the way,
    // so the recalculation flag and the spacing are checked too.
    EXPECT_EQ(ui->containerBoost->localScale().x, 0) << "it pops in";
    RunFor(1);
    EXPECT_FLOAT_EQ(ui->containerBoost->localScale().x, 1);
    EXPECT_FALSE(dialog->power->activeSelf()) << "the hint dialog listens only 0.5 s after its set-up";
    EXPECT_FALSE(ui->isRecalculateVerticalGroup);
    EXPECT_NEAR(group->spacing, 10, 0.1f);
}

// The row first shows the plain number 60. After one frame slightly less than 60 s remain, which
// is cut down to 00:59.
TEST_F(BoosterButtons, TheTimerRowShowsTheTimeLeftAndFoldsAwayAtTheEnd) {
    Start(1, true);
    ui->OnClickButton();
    EXPECT_TRUE(ui->textParent->gameObject()->activeSelf());
    EXPECT_EQ(ui->timer->text, "60");
    Step(1);
    EXPECT_EQ(ui->timer->text, "00:59");
    RunFor(60);
    EXPECT_EQ(ui->timer->text, "00:00");
    RunFor(0.7f);
    EXPECT_FALSE(ui->textParent->gameObject()->activeSelf());
    // Folding shrinks the row, so its height has to be restored once it is hidden, or the next
    // booster would open a flat row.
    EXPECT_FLOAT_EQ(ui->textParent->sizeDelta.y, 40) << "its height is given back";
    EXPECT_FLOAT_EQ(ui->containerTimer->localScale().x, 1);
    EXPECT_FALSE(ui->isRecalculateVerticalGroup);
    EXPECT_NEAR(group->spacing, 10, 0.1f);
}

// Pickups and the take-by-video pop-up of the rewarded-take cohort.
class BoosterPickups : public BoosterButtons {
protected:
    // The cohort flag is set before the pop-up is initialised. The pop-up is initialised while
    // active and hidden afterwards, so an offer has to switch it on. Starting with nothing found
    // makes the next pickup the first of its kind.
    void SetUp() override {
        BoosterButtons::SetUp();
        flags->isBoosterTakeRV = true;
        auto* o = Make("TakePopup");
        popup = o->AddComponent<TakeBoosterRV>();
        popup->background = Make("Shadow")->AddComponent<engine::Image>();
        popup->background->color = {0, 0, 0, 0.6f};
        popup->reward = Make("Reward")->AddComponent<engine::Button>();
        popup->reward->gameObject()->AddComponent<engine::Animator>();
        popup->cancel = Make("Cancel")->AddComponent<engine::Button>();
        popup->previewBooster = Make("Preview")->AddComponent<engine::Image>();
        popup->InitPanel();
        o->SetActive(false);
        Start(0, false);
    }
    template <class T>
    T* Pickup() {
        return Make("Pickup")->AddComponent<T>();
    }
    TakeBoosterRV* popup = nullptr;
};

TEST_F(BoosterPickups, TheFirstOfAKindIsFreeAndTheNextIsOffered) {
    int firstFinds = 0;
    EventManager::OnFirstTakePower.AddListener([&] { ++firstFinds; });
    auto* first = Pickup<PowerBonusItem>();
    first->StartMoveObject(false);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    RunFor(1.5f);
    EXPECT_EQ(InventoryController::PowerBonus.Value(), 1);
    EXPECT_TRUE(InventoryController::OpenPower.Value());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(Visible()) << "the first pickup makes its button appear";
    EXPECT_EQ(firstFinds, 1);
    EXPECT_EQ(ui->countBoost->text, "1");

    // The kind is now found, so the same call that flew the first pickup to the character opens
    // the offer instead.
    auto* second = Pickup<PowerBonusItem>();
    const engine::Vector3 where = second->transform()->position();
    second->StartMoveObject(false);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(player->enabled()) << "the character waits while the offer is open";
    // The pop-up is still opening, so this click must change nothing. The same click after 2 s
    // closes it.
    popup->OnClickCancel();  // ignored while it animates in
    RunFor(2);
    EXPECT_FALSE(popup->isAnimation);
    EXPECT_EQ(second->transform()->position(), where) << "an offered pickup stays where it is";
    // The handle turns false when its object is destroyed, while the raw pointer would be left
    // dangling after the decline.
    engine::Ptr<PowerBonusItem> declined(second);
    popup->OnClickCancel();
    EXPECT_TRUE(player->enabled());
    RunFor(0.6f);
    EXPECT_FALSE(declined) << "a declined pickup shrinks away";
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(InventoryController::PowerBonus.Value(), 1);
}

// The kind is marked as found beforehand, otherwise this pickup would be free and no offer would
// open. The 2 s let the opening animation finish before the first click.
TEST_F(BoosterPickups, AWatchedVideoTakesTheOfferedPickup) {
    InventoryController::OpenPower.SetValue(true);
    auto* pickup = Pickup<PowerBonusItem>();
    pickup->StartMoveObject(true);
    RunFor(2);
    sdk()->settings().rewardedOutcome = engine::SdkSettings::Outcome::Closed;
    popup->OnClickReward();
    RunFor(0.5f);
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "a skipped video leaves the offer open";
    sdk()->settings().rewardedOutcome = engine::SdkSettings::Outcome::Watched;
    popup->OnClickReward();
    RunFor(1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(InventoryController::PowerBonus.Value(), 1);
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
}

// Both kinds are marked as found, so being the first of a kind cannot be the reason why no offer
// opens. The power pickup avoids it through the call it uses, the double gem through its own kind.
TEST_F(BoosterPickups, RewardsAndDoubleGemsAreNeverOffered) {
    InventoryController::OpenPower.SetValue(true);
    InventoryController::OpenDoubleGem.SetValue(true);
    Pickup<PowerBonusItem>()->StartMoveObjectWithoutRV();
    Pickup<DoubleGemBonusItem>()->StartMoveObject(false);
    RunFor(1.5f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(InventoryController::PowerBonus.Value(), 1);
    EXPECT_EQ(InventoryController::DoubleGemBonus.Value(), 1);
}

}  // namespace progression_test
