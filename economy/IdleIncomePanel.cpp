/*
 * Shows the price of the tower or of its next level, and handles buying by money or by a rewarded
 * video. ChangeValues works out the price and texts from the global level and open flag, and
 * MoneyUpdate compares that price with the money to set the button. Any change of level or of the
 * open flag must therefore be followed by ChangeValues. Both ways of buying end with a save.
 */
#include "economy/IdleIncomePanel.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Localization.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "toolkit/Helper.h"
#include "toolkit/LocalizedExtension.h"

ISLE_TYPE(IdleIncomePanel) {
    type.Base<engine::Behaviour>()
        .Field("value", &IdleIncomePanel::value)
        .Field("costUpgrade", &IdleIncomePanel::costUpgrade)
        .Field("textFirstBuy", &IdleIncomePanel::textFirstBuy)
        .Field("textIdleIncome", &IdleIncomePanel::textIdleIncome)
        .Field("buttonBuy", &IdleIncomePanel::buttonBuy)
        .Field("buttonReward", &IdleIncomePanel::buttonReward)
        .Field("_skins", &IdleIncomePanel::_skins)
        .Method("OnClickUpgradeButton", &IdleIncomePanel::OnClickUpgradeButton)
        .Method("OnClickRewardButton", &IdleIncomePanel::OnClickRewardButton);
}

namespace {
double Money() { return InventoryController::Money.Value(); }
}  // namespace

void IdleIncomePanel::InitPanel() {
    InventoryController::Money.SubscripeChanges(this, [this](const double& money) { MoneyUpdate(money); });
}

void IdleIncomePanel::Start() {
    if (buttonReward) buttonReward->gameObject()->SetActive(ABSettings::IsReward());
}

void IdleIncomePanel::OnEnable() {
    ChangeValues();
    // Comes after ChangeValues, because the repeated notice runs MoneyUpdate, which needs the
    // fresh cost.
    InventoryController::Money.InvokeUpdate();
}

void IdleIncomePanel::MoneyUpdate(double money) {
    if (buttonBuy) buttonBuy->interactable = money >= cost;
}

void IdleIncomePanel::ChangeValues() {
    const int level = GameController::LevelIdleIncoming;
    // An open tower offers the level after the current one: at level 4 the text, rate and cost are
    // those of level 5. A closed one offers the current level's cost with the buy text.
    if (GameController::IdleOpen) {
        const SettingsUpgrade next = GameSettings::GetIdleIncome(level + 1);
        cost = next.Cost;
        const double rate = next.ProductionUpgrade * IdleIncomeTrigger::SkinBonusFactor();
        if (value)
            value->text = LocalizedExtension::GetStringWithParameters(engine::Localization::Get(textIdleIncome),
                                                                      {std::to_string(level + 1), Helper::ToShortView(rate)});
    } else {
        cost = GameSettings::GetIdleIncome(level).Cost;
        if (value) value->text = engine::Localization::Get(textFirstBuy);
    }
    if (costUpgrade) costUpgrade->text = Helper::ToShortView(cost);
}

void IdleIncomePanel::OnClickUpgradeButton() {
    // The pressable state can lag the money; a purchase never goes below zero.
    if (Money() < cost) return;
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    // Paid before anything is raised, because ChangeValues replaces cost with the price of the
    // following level.
    InventoryController::Money.SetValue(Money() - cost);
    if (GameController::IdleOpen) {
        GameController::LevelIdleIncoming += 1;
        const int level = GameController::LevelIdleIncoming;
        Feedback<AnalyticsEvents>::Get().Design("idleIncome_level_upgraded_from_" + std::to_string(level - 1) +
                                      "idleIncome_level_upgraded_to_" + std::to_string(level));
        TellQuestDeed(QuestSlot::Medium, TypeQuest::UpgradeBigPump);
        // Follows the level rise, since ChangeSkin tests the new level.
        if (ABSettings::IsSkinForIncomeIdle()) ChangeSkin(_skins);
    } else {
        ClickOpenIncome(true);
        Feedback<SoundCues>::Get().Play(SoundCue::OpenIdleIncome);
    }
    Feedback<HapticPulses>::Get().Medium();
    ChangeValues();
    // The payment's own notice compared the money with the old price, so the button is set again
    // for the new one.
    MoneyUpdate(Money());
    // Saved last, so the payment and what it bought are stored together.
    GameController::SaveNow();
}

void IdleIncomePanel::ClickOpenIncome(bool open) {
    if (!open) return;
    GameController::IdleOpen = true;
    if (currentIncome) currentIncome->BuyIncome();
    Feedback<AnalyticsEvents>::Get().Design("bought_idle_income");
    ChangeValues();
}

void IdleIncomePanel::OnClickRewardButton() {
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    // The video may outlast the panel, so the callback checks this pointer before using it.
    engine::Ptr<IdleIncomePanel> self(this);
    Feedback<RewardedVideos>::Get().Show(buttonReward.get(), [self](bool completed) {
        if (completed && self) self->RewardedUpgrade();
    });
}

void IdleIncomePanel::RewardedUpgrade() {
    if (!GameController::IdleOpen) {
        ClickOpenIncome(true);
    } else {
        GameController::LevelIdleIncoming += 1;
        ChangeValues();
    }
    GameController::SaveNow();
}

// Moves the tower to its next look at levels divisible by 5, for example on the rise from 4 to 5.
// Nothing happens once the last look is active.
void IdleIncomePanel::ChangeSkin(const std::vector<engine::Ptr<SkinIncome>>& skins) {
    if (skins.empty() || (skins.back() && skins.back()->Info.IsActive)) return;
    if (GameController::LevelIdleIncoming % 5 != 0) return;
    for (size_t i = 0; i + 1 < skins.size(); ++i) {
        if (!skins[i] || !skins[i]->Info.IsActive) continue;
        skins[i]->Info.IsActive = false;
        skins[i]->ActivateSkin(false);
        if (SkinIncome* next = skins[i + 1].get()) {
            next->Info.IsActive = true;
            next->ActivateSkin(true);
        }
        // Stops after one step; otherwise the loop would find the look just activated and pass it
        // on again, down to the last one.
        return;
    }
}
