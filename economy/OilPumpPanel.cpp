/*
 * Offers the pump the character stands at for money, for free or for a rewarded video. InitPanel
 * fixes the price and subscribes to the enter and exit events and to the money value; the enter
 * event picks currentPump, and Update keeps the panel on that pump's screen position. Money
 * changes go through MoneyUpdate to ApplyMoney, which sets the button's look, while the click
 * handlers purchase through BuyPump and save afterwards.
 */
#include "economy/OilPumpPanel.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/ABSettings.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/GameSettings.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/SaveDataManager.h"
#include "toolkit/Helper.h"

ISLE_TYPE(OilPumpPanel) {
    type.Base<engine::Behaviour>()
        .Field("buttonBuy", &OilPumpPanel::buttonBuy)
        .Field("costText", &OilPumpPanel::costText)
        .Field("defaultBuy", &OilPumpPanel::defaultBuy)
        .Field("creditBuy", &OilPumpPanel::creditBuy)
        .Field("defaultButton", &OilPumpPanel::defaultButton)
        .Field("freeButton", &OilPumpPanel::freeButton)
        .Field("rewordButton", &OilPumpPanel::rewordButton)
        .Method("OnClickButton", &OilPumpPanel::OnClickButton)
        .Method("OnClickReworded", &OilPumpPanel::OnClickReworded);
}

namespace {
void Show(const engine::Ptr<engine::GameObject>& o, bool show) {
    if (o) o->SetActive(show);
}
}  // namespace

void OilPumpPanel::InitPanel() {
    thisTransform = GetComponent<engine::RectTransform>();
    shoHidePanel = GetComponent<ShoHidePanel>();
    EventManager::OnEnterPumpTrigger.AddListener(this, [this](OilPumpTrigger* pump) { ShowPanel(pump); });
    EventManager::OnExitPumpTrigger.AddListener(this, [this] { HidePanel(); });
    if (ABSettings::IsPumpFreeMine()) {
        cost = 0;
        Show(defaultButton, false);
        Show(freeButton, true);
    } else {
        // The price is read here for the saved level index and kept, so it does not depend on
        // which pump is offered. It is set before the money subscription below, whose handler
        // compares against it.
        cost = GameSettings::CostMinePump(SaveDataManager::GetSaveGameData().indexLevel);
        CostMinePumpOpen = cost;
        Show(defaultButton, true);
        Show(freeButton, false);
        if (rewordButton && !ABSettings::IsMinePumpX2RV() && !ABSettings::IsMinePumpX2RVSometimes())
            rewordButton->gameObject()->SetActive(false);
    }
    InventoryController::Money.SubscripeChanges(this, [this](const double& money) { MoneyUpdate(money); });
}

void OilPumpPanel::ShowPanel(OilPumpTrigger* pump) {
    currentPump = pump;
    if (shoHidePanel) shoHidePanel->EnableAnimation();
}

void OilPumpPanel::HidePanel() {
    // currentPump stays set, so Update goes on following the pump while the hide animation plays;
    // OnDisable clears it.
    if (shoHidePanel) shoHidePanel->DisableAnimation();
}

void OilPumpPanel::Update() {
    if (!currentPump || !thisTransform) return;
    if (engine::Camera* camera = engine::Camera::main())
        thisTransform->transform()->SetPosition(camera->WorldToScreenPoint(currentPump->transform()->position()));
}

void OilPumpPanel::MoneyUpdate(double money) {
    // The flag still holds the result of the previous ApplyMoney: when it was set, the new look
    // waits half a second.
    const float delay = isCreditAndNotChangeCost ? 0.5f : 0.0f;
    engine::Ptr<OilPumpPanel> self(this);
    engine::Tween::DelayedCall(delay, [self, money] {
        if (self) self->ApplyMoney(money);
    }).SetLink(this);
}

void OilPumpPanel::ApplyMoney(double money) {
    const std::string price = Helper::ToShortView(cost);
    if (ABSettings::IsPumpBuyCredit()) {
        // On credit the button stays pressable at any balance. With 300 money and a cost of 500
        // the flag is false, the credit look is shown with a minus before the price, and a
        // purchase leaves -200.
        isCreditAndNotChangeCost = money - cost >= 0;
        Show(defaultBuy, isCreditAndNotChangeCost);
        Show(creditBuy, !isCreditAndNotChangeCost);
        if (costText) costText->text = (isCreditAndNotChangeCost ? "" : "-") + price;
        if (buttonBuy) buttonBuy->interactable = true;
        return;
    }
    // Money below zero (after a credit floor purchase) never lets a pump be bought.
    isCreditAndNotChangeCost = money < 0;
    if (buttonBuy) buttonBuy->interactable = !isCreditAndNotChangeCost && money - cost >= 0;
    Show(defaultBuy, !isCreditAndNotChangeCost);
    Show(creditBuy, isCreditAndNotChangeCost);
    if (costText) costText->text = price;
}

void OilPumpPanel::OnClickButton() {
    OilPumpTrigger* pump = currentPump.get();
    // The bought check drops further presses while the panel is still hiding, so the price is
    // taken once.
    if (!pump || pump->IsBought()) return;
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    const double money = InventoryController::Money.Value();
    // The pressable state follows the money a moment late; the price is checked again here.
    if (!ABSettings::IsPumpBuyCredit() && money - cost < 0) return;
    // Money is taken and the pump marked bought before the save is asked for, so the record can
    // hold both.
    InventoryController::Money.SetValue(money - cost);
    pump->BuyPump();
    GameController::SaveNow();
}

void OilPumpPanel::OnClickReworded() {
    // The pump is taken now: the panel may forget it or offer another before the video closes.
    engine::Ptr<OilPumpTrigger> pump = currentPump;
    if (!pump || pump->IsBought()) return;
    Feedback<SoundCues>::Get().Play(SoundCue::ClickDefaultButton);
    Feedback<RewardedVideos>::Get().Show(rewordButton.get(), [pump](bool completed) {
        // Bought meanwhile (by money on a second visit): not bought or doubled again.
        if (!completed || !pump || pump->IsBought()) return;
        // Doubling comes after buying because BuyPump puts the default materials back, which would
        // cover the double material on a shared renderer.
        pump->BuyPump();
        pump->DoubleValueInPump();
        GameController::SaveNow();
    });
}
