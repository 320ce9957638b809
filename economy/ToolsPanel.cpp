/*
 * Sells the next level of the tank and the pick, for money or for a rewarded video. The Reset
 * methods read the next costs into Balon and Pick, and MoneyUpdate compares the balance with them
 * to set the colours, reward flags and button animators. A click follows the reward flag to a
 * video or deducts the cost. Both routes end in UpdateBalon or UpdatePick, which raise the level,
 * apply its effect, refresh the panel and save.
 */
#include "economy/ToolsPanel.h"

#include "economy/BalonVisualController.h"
#include "economy/ToolsUpgradeEffectController.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/MinerGround.h"
#include "game/PanelController.h"
#include "game/PickVisualController.h"
#include "game/PlayerTag.h"
#include "toolkit/Helper.h"
#include "toolkit/LocalizedExtension.h"

ISLE_TYPE(ToolsPanel) {
    type.Base<engine::Behaviour>()
        .Field("valueBalon", &ToolsPanel::valueBalon)
        .Field("costBalon", &ToolsPanel::costBalon)
        .Field("valuePick", &ToolsPanel::valuePick)
        .Field("costPick", &ToolsPanel::costPick)
        .Field("buttonBalonBuy", &ToolsPanel::buttonBalonBuy)
        .Field("buttonPickBuy", &ToolsPanel::buttonPickBuy)
        .Field("balonRewardSprite", &ToolsPanel::balonRewardSprite)
        .Field("pickRewardSprite", &ToolsPanel::pickRewardSprite)
        .Field("balonSprite", &ToolsPanel::balonSprite)
        .Field("pickSprite", &ToolsPanel::pickSprite)
        .Field("doubleImage", &ToolsPanel::doubleImage)
        .Field("disableColor", &ToolsPanel::disableColor)
        .Field("level", &ToolsPanel::level)
        .Field("capacity", &ToolsPanel::capacity)
        .Method("OnClickUpgradeBalon", &ToolsPanel::OnClickUpgradeBalon)
        .Method("OnClickUpgradePick", &ToolsPanel::OnClickUpgradePick);
}
ISLE_TYPE(ToolsShopTrigger) { type.Base<engine::Behaviour>(); }

namespace {

// Switches the animator and leaves the button itself clickable, which is why the click handlers
// check the money themselves.
void Animate(const engine::Ptr<engine::Button>& button, bool on) {
    if (!button) return;
    if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

double Money() { return InventoryController::Money.Value(); }

}  // namespace

// The bonus is a fraction of the table value: 100 with a bonus of 0.2 gives 120. If both flags are
// on, the first one wins and the bonuses do not add up.
double ToolsPanel::TankCapacity(int balonLevel) {
    const double p = GameSettings::GetBalon(balonLevel).ProductionUpgrade;
    // The same precedence as the island start, so an upgrade never changes the rule.
    if (ABSettings::IsBuffsV1()) return p + p * Feedback<SkinBonuses>::Get().Outfit(SkinBuff::CapacityBag);
    if (ABSettings::IsBuffsV2()) return p + p * Feedback<SkinBonuses>::Get().Part(SkinBuff::CapacityBag);
    return p;
}

void ToolsPanel::InitPanel() {
    ResetBalonValues();
    ResetPickValues();
}

void ToolsPanel::OnEnable() {
    MoneyUpdate(Money());
    if (balonSprite && doubleImage) balonSprite->sprite = doubleImage;
    ResetBalonValues();
}

void ToolsPanel::ResetBalonValues() {
    // The cost belongs to the next level, while the capacity label below describes the current
    // one: at level 2 the price is that of level 3. Balon must be set before MoneyUpdate, which
    // compares against it.
    Balon = GameSettings::GetBalon(GameController::GameBalonLevel + 1).Cost;
    MoneyUpdate(Money());
    if (costBalon) costBalon->text = Helper::ToShortView(Balon);
    // The usable room (the double tank holds twice the table value), so the label matches the fill.
    if (valueBalon)
        valueBalon->text = LocalizedExtension::GetStringWithParameters(
            "{0}: {1}", {capacity, Helper::ToShortView(TankCapacity(GameController::GameBalonLevel) *
                                                       InventoryController::multiplyOilCapacity)});
}

void ToolsPanel::ResetPickValues() {
    Pick = GameSettings::GetPick(GameController::GamePickLevel + 1).Cost;
    MoneyUpdate(Money());
    if (costPick) costPick->text = Helper::ToShortView(Pick);
    // The label shows the stored level plus one, so a stored 0 reads as 1.
    if (valuePick)
        valuePick->text = LocalizedExtension::GetStringWithParameters("{0}: {1}", {level, std::to_string(GameController::GamePickLevel + 1)});
}

// Money equal to the cost is enough: with a cost of 50, 50 can buy and 49 cannot. In reward mode a
// shortfall turns the button into a video offer and the animators are left as they were; otherwise
// the animators show what can be bought.
void ToolsPanel::MoneyUpdate(double money) {
    const bool reward = ABSettings::IsReward();
    isRewardBalon = reward && money < Balon;
    isRewardPick = reward && money < Pick;
    if (balonSprite) balonSprite->color = money < Balon ? disableColor : engine::Color::white();
    if (pickSprite) pickSprite->color = money < Pick ? disableColor : engine::Color::white();
    if (reward) {
        if (balonRewardSprite) balonRewardSprite->SetActive(isRewardBalon);
        if (pickRewardSprite) pickRewardSprite->SetActive(isRewardPick);
        return;
    }
    Animate(buttonBalonBuy, money >= Balon);
    Animate(buttonPickBuy, money >= Pick);
}

void ToolsPanel::OnClickUpgradeBalon() {
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    if (isRewardBalon) {
        OfferUpgrade(buttonBalonBuy.get(), "click_ad_upgrade_balon", &ToolsPanel::UpdateBalon);
        return;
    }
    // The balance is read afresh, since it may have changed after the last MoneyUpdate. Too little
    // money ends the click with just its sound.
    if (Money() < Balon) return;
    Animate(buttonBalonBuy, true);
    // Deducted before the upgrade, so the save at the end of UpdateBalon runs after both changes.
    InventoryController::Money.SetValue(Money() - Balon);
    UpdateBalon(true);
}

void ToolsPanel::OnClickUpgradePick() {
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    if (isRewardPick) {
        OfferUpgrade(buttonPickBuy.get(), "click_ad_upgrade_pick", &ToolsPanel::UpdatePick);
        return;
    }
    // Same rule as for the tank: the balance decides at the moment of the click, and the exact
    // cost is enough.
    if (Money() < Pick) return;
    Animate(buttonPickBuy, true);
    InventoryController::Money.SetValue(Money() - Pick);
    UpdatePick(true);
}

void ToolsPanel::OfferUpgrade(engine::Button* button, const std::string& clickEvent, void (ToolsPanel::*grant)(bool)) {
    // A rewarded level is free: the same upgrade runs with the video's result.
    engine::Ptr<ToolsPanel> self(this);
    // The video may end after the panel is gone, so self is tested first. An unfinished video
    // passes false, and the grant method then returns without changing anything.
    Feedback<RewardedVideos>::Get().Show(button, [self, grant](bool completed) {
        if (self) (self.get()->*grant)(completed);
    });
    // Sent whatever the video's result, so it counts clicks and not granted upgrades.
    Feedback<AnalyticsEvents>::Get().Custom(clickEvent);
}

void ToolsPanel::UpdateBalon(bool success) {
    if (!success) return;
    Feedback<HapticPulses>::Get().Medium();
    // Raised first, because the capacity, the labels and the next cost below are read from it.
    GameController::GameBalonLevel += 1;
    TellQuestDeed(QuestSlot::Medium, TypeQuest::UpgradeBalon);
    // Stored without multiplyOilCapacity, which ResetBalonValues multiplies in for its label.
    InventoryController::maxOilTankValue = TankCapacity(GameController::GameBalonLevel);
    // Told after the capacity changed, so the counter and the jars read the new room.
    InventoryController::Oil.InvokeUpdate();
    BalonVisualController::UpgradeScaleBalon();
    // Reads the cost of the level after the new one, so the next click is judged by the new price.
    ResetBalonValues();
    ToolsUpgradeEffectController::BalonUpgrade();
    GameController::SaveNow();
}

void ToolsPanel::UpdatePick(bool success) {
    if (!success) return;
    Feedback<HapticPulses>::Get().Medium();
    GameController::GamePickLevel += 1;
    TellQuestDeed(QuestSlot::Medium, TypeQuest::UpgradePick);
    if (ABSettings::IsWeaponLevelUp()) PickVisualController::SetActiveNewPick(0);
    // Without a detector the damage is not set here, but the new level is still kept and saved.
    if (GroundDetector* detector = MinerGround::Detector())
        detector->damage = GameSettings::GetPick(GameController::GamePickLevel).ProductionUpgrade;
    ResetPickValues();
    ToolsUpgradeEffectController::PickUpgrade();
    // Saving comes last, once the level and the quest deed have been registered.
    GameController::SaveNow();
}

ShoHidePanel* ToolsShopTrigger::FindPanel() {
    if (panel) return panel.get();
    auto* root = engine::FindObjectOfType<PanelController>();
    ToolsPanel* tools = root ? root->GetComponentInChildren<ToolsPanel>(true) : nullptr;
    if (tools) panel = tools->GetComponentInChildren<ShoHidePanel>(true);
    return panel.get();
}

void ToolsShopTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    ShoHidePanel* p = FindPanel();
    if (!p) return;
    if (engine::Transform* up = p->transform()->parent()) up->gameObject()->SetActive(true);
    p->EnableAnimation();
}

void ToolsShopTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (ShoHidePanel* p = FindPanel()) p->DisableAnimation();
}
