/*
 * Sells the next mine floor and keeps the panel's price, texts and buttons in step with it. A
 * click on buy or credit leads to UpdateMine, and a completed video leads to RewardedFloor. Both
 * store the old price, open the floor, raise the level, and only then work out the next price and
 * refresh the display. The fields nextUpgradeCost and previousCost carry the price from one
 * purchase to the next.
 */
#include "economy/MineUpgradePanel.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tween.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/LiftController.h"
#include "toolkit/Helper.h"
#include "toolkit/LocalizedExtension.h"

ISLE_TYPE(MineUpgradePanel) {
    type.Base<engine::Behaviour>()
        .Field("value", &MineUpgradePanel::value)
        .Field("costUpgrade", &MineUpgradePanel::costUpgrade)
        .Field("costCreditUpgrade", &MineUpgradePanel::costCreditUpgrade)
        .Field("buttonBuy", &MineUpgradePanel::buttonBuy)
        .Field("buttonCreditBuy", &MineUpgradePanel::buttonCreditBuy)
        .Field("buttonReward", &MineUpgradePanel::buttonReward)
        .Field("textDefaultBuy", &MineUpgradePanel::textDefaultBuy)
        .Field("textOnCreditBuyLevel", &MineUpgradePanel::textOnCreditBuyLevel)
        .Field("textOnAllFloorOpen", &MineUpgradePanel::textOnAllFloorOpen)
        .Method("OnClickUpgradeMine", &MineUpgradePanel::OnClickUpgradeMine)
        .Method("OnClickCreditButton", &MineUpgradePanel::OnClickCreditButton)
        .Method("OnClickRewardButton", &MineUpgradePanel::OnClickRewardButton);
}

namespace {

double Money() { return InventoryController::Money.Value(); }

void Show(const engine::Ptr<engine::Button>& button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace

// Example with multiply 50 and additive 10: after paying 500, a table price of 400 becomes 500 *
// 1.1 = 550, while 600 stays 600. Before any purchase, a previous value of 1000 gives a share of
// 500, so a table price of 400 also becomes 550.
double MineUpgradePanel::NextCost(double tablePrice, bool fromTable, double deepestValue, double previousValue,
                                  double previousCost, float multiply, float additive) {
    const float raise = 1.0f + additive / 100.0f;
    double next = fromTable ? tablePrice : deepestValue * multiply / 100.0;
    // An equal price is raised too, so after a paid price above 0 and with a positive additive the
    // next one is strictly higher.
    if (next <= previousCost) return previousCost * raise;
    if (previousCost != 0) return next;
    const double share = previousValue * multiply / 100.0;
    return next <= share ? share * raise : next;
}

void MineUpgradePanel::TakeNewCost() {
    double table = 0;
    // The row depends on GameFloorLevel, so after a purchase the level must be raised before this
    // runs.
    const bool fromTable = GameSettings::GetFloor(GameController::CountFloor + GameController::GameFloorLevel - 1, table);
    // The zeros stand for values NextCost won't use: the deepest value when the table has a price,
    // and the previous floor's value once something has been bought.
    nextUpgradeCost = NextCost(table, fromTable, fromTable ? 0.0 : GameController::CostInOnlyOpenFloors(),
                               previousCost == 0 ? GameController::CostInOnlyPreviousOpenFloor() : 0.0, previousCost,
                               GameSettings::MultiplyFloorUpgrade(), GameSettings::AdditiveCostFloorOpen());
}

void MineUpgradePanel::Start() {
    if (buttonReward) buttonReward->gameObject()->SetActive(ABSettings::IsReward());
}

void MineUpgradePanel::InitPanel() {
    shoHidePanel = GetComponentInChildren<ShoHidePanel>(true);
    engine::Ptr<MineUpgradePanel> self(this);
    engine::Tween::DelayedCall(0.2f, [self] {
        // The panel may be destroyed during the 0.2 seconds, so the pointer is checked before use.
        if (!self) return;
        self->TakeNewCost();
        self->SetToTextValue();
    }).SetLink(this);
}

void MineUpgradePanel::OnEnable() {
    MoneyUpdate(Money());
    SetToTextValue();
}

void MineUpgradePanel::MoneyUpdate(double money) {
    if (buttonBuy) buttonBuy->interactable = money >= nextUpgradeCost;
}

void MineUpgradePanel::SetToTextValue() {
    // Without a lift the number of floors left is unknown, so the texts and buttons stay as they
    // are.
    if (!LiftController::IsHaveLift()) return;
    if (!LiftController::Levels()) {
        if (value) value->text = engine::Localization::Get(textOnAllFloorOpen);
        if (buttonBuy) {
            engine::Transform* up = buttonBuy->transform()->parent();
            // Two levels up from the button is the object that gets hidden, not just the button.
            if (up && up->parent()) up->parent()->gameObject()->SetActive(false);
        }
        return;
    }
    // Counts unsold goods and the value in open floors as well as cash. With 100 in goods, 200 in
    // floors and 50 in cash, 350 is reachable: a price of 400 shows the credit button, while 300
    // keeps the normal one even though the cash is short.
    const double reachable = InventoryController::GetCostInInventory() + GameController::CostInOpenedFloors() + Money();
    if (nextUpgradeCost > reachable) {
        if (value) value->text = engine::Localization::Get(textOnCreditBuyLevel);
        Show(buttonBuy, false);
        Show(buttonCreditBuy, true);
        if (costCreditUpgrade) costCreditUpgrade->text = "-" + Helper::ToShortView(nextUpgradeCost);
        return;
    }
    if (value)
        value->text = LocalizedExtension::GetStringWithParameters(
            engine::Localization::Get(textDefaultBuy), {std::to_string(LiftController::CounterOpensFloor() + 1)});
    Show(buttonBuy, true);
    Show(buttonCreditBuy, false);
    if (costUpgrade) costUpgrade->text = Helper::ToShortView(nextUpgradeCost);
}

void MineUpgradePanel::OnClickUpgradeMine() {
    // The pressable state is set on enable only; the price is checked again here.
    if (Money() < nextUpgradeCost) return;
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    UpdateMine();
}

// No price check here: with 50 in cash and a price of 400, UpdateMine hands SetValue -350.
void MineUpgradePanel::OnClickCreditButton() { UpdateMine(); }

void MineUpgradePanel::UpdateMine() {
    // Every floor open: nothing left to sell, so no money is taken.
    if (LiftController::IsHaveLift() && !LiftController::Levels()) return;
    Feedback<HapticPulses>::Get().Medium();
    // Must be stored before TakeNewCost, which uses it as the lower bound for the next price.
    previousCost = nextUpgradeCost;
    InventoryController::Money.SetValue(Money() - nextUpgradeCost);
    LiftController::OpenNewFloor();
    GameController::GameFloorLevel += 1;
    TellQuestDeed(QuestSlot::Medium, TypeQuest::BuyFloor);
    // The level has already been raised, so the old one is the current level minus 1.
    Feedback<AnalyticsEvents>::Get().Design("mine_level_upgraded_from_" + std::to_string(GameController::GameFloorLevel - 1) +
                                  "_mine_level_upgraded_to_" + std::to_string(GameController::GameFloorLevel));
    TakeNewCost();
    MoneyUpdate(Money());
    SetToTextValue();
    // Saving comes last, after money, level and price have all changed.
    GameController::SaveNow();
}

void MineUpgradePanel::OnClickRewardButton() {
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    engine::Ptr<MineUpgradePanel> self(this);
    Feedback<RewardedVideos>::Get().Show(buttonReward.get(), [self](bool completed) {
        // The panel can be gone by the time the video ends.
        if (completed && self) self->RewardedFloor();
    });
}

void MineUpgradePanel::RewardedFloor() {
    // Every floor opened meanwhile: nothing left to open, so the saved floor level does not grow.
    if (LiftController::IsHaveLift() && !LiftController::Levels()) return;
    // A free floor still counts as a price step, so the next floor costs more than the one just
    // given.
    previousCost = nextUpgradeCost;
    LiftController::OpenNewFloor();
    GameController::GameFloorLevel += 1;
    TellQuestDeed(QuestSlot::Medium, TypeQuest::BuyFloor);
    TakeNewCost();
    MoneyUpdate(Money());
    SetToTextValue();
    GameController::SaveNow();
}
