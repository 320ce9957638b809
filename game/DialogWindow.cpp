/*
 * Shows one hint at a time in an animated panel when an event from EventManager arrives. InitPanel
 * hides the texts and subscribes, the handlers go through EnableText, which swaps the visible
 * text, and OnDestroy takes the listeners off. The idle income message can add a button that
 * offers a rewarded video for double income, if ABSettings allows it.
 */
#include "game/DialogWindow.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tween.h"
#include "game/ABSettings.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"

ISLE_TYPE(DialogWindow) {
    type.Base<engine::Behaviour>()
        .Field("teleport", &DialogWindow::teleport)
        .Field("speed", &DialogWindow::speed)
        .Field("power", &DialogWindow::power)
        .Field("doubleGem", &DialogWindow::doubleGem)
        .Field("message", &DialogWindow::message)
        .Field("idleIncomeX2", &DialogWindow::idleIncomeX2)
        .Field("idleIncomeMessage", &DialogWindow::idleIncomeMessage)
        .Method("OnClickDoubleIncomeReward", &DialogWindow::OnClickDoubleIncomeReward);
}

namespace {
void Show(const engine::Ptr<engine::GameObject>& o, bool value) {
    if (o) o->SetActive(value);
}
}  // namespace

void DialogWindow::InitPanel() {
    Show(teleport, false);
    Show(speed, false);
    Show(power, false);
    if (message) message->gameObject()->SetActive(false);
    animator = GetComponent<ShoHidePanel>();
    idleId = EventManager::ShowIdleMessage.AddListener(this, [this](std::string text) { OnIdleMessage(text); });
    // The engine pointer turns null once the window is destroyed, so the delayed call can tell
    // that it came too late. The four first-take events are heard only after half a second,
    // whereas idle messages are heard at once.
    const engine::Ptr<DialogWindow> self(this);
    engine::Tween::DelayedCall(0.5f, [self] {
        if (!self) return;
        DialogWindow* d = self.get();
        d->teleportId = EventManager::OnFirstTakeTeleport.AddListener(d, [d] { d->EnableText(d->teleport.get()); });
        d->speedId = EventManager::OnFirstTakeSpeed.AddListener(d, [d] { d->EnableText(d->speed.get()); });
        d->powerId = EventManager::OnFirstTakePower.AddListener(d, [d] { d->EnableText(d->power.get()); });
        d->doubleGemId = EventManager::OnFirstTakeDoubleGem.AddListener(d, [d] { d->EnableText(d->doubleGem.get()); });
    }).SetTarget(this);
    if (idleIncomeX2) idleIncomeX2->gameObject()->SetActive(ABSettings::IsOfflineIdleX2RV());
}

void DialogWindow::EnableText(engine::GameObject* text) {
    if (animator) animator->EnableAnimation();
    // Hiding the previous text before showing the new one keeps a hint visible when it comes twice
    // in a row.
    Show(lastSelectText, false);
    if (idleIncomeX2) idleIncomeX2->gameObject()->SetActive(false);
    if (text) text->SetActive(true);
    lastSelectText = text;
}

void DialogWindow::OnIdleMessage(const std::string& text) {
    EnableText(message ? message->gameObject() : nullptr);
    // EnableText has just hidden the button, so it has to be switched on after that call.
    if (idleIncomeX2 && ABSettings::IsOfflineIdleX2RV()) idleIncomeX2->gameObject()->SetActive(true);
    // No separator is put between the two parts, so any space must come from the translation or
    // the text.
    if (message) message->SetPlainText(engine::Localization::Get(idleIncomeMessage) + text);
}

void DialogWindow::OnClickDoubleIncomeReward() {
    engine::Ptr<DialogWindow> self(this);
    // The video may close after the window is gone: the income still doubles, and only the closing
    // of the panel depends on self. An unfinished video leaves the panel open.
    Feedback<RewardedVideos>::Get().Show(idleIncomeX2.get(), [self](bool completed) {
        if (!completed) return;
        Feedback<EconomyEffects>::Get().DoubleIdleIncome();
        if (self && self->animator) self->animator->DisableAnimation();
    });
}

void DialogWindow::Unsubscribe() {
    EventManager::ShowIdleMessage.RemoveListener(idleId);
    EventManager::OnFirstTakeTeleport.RemoveListener(teleportId);
    EventManager::OnFirstTakeSpeed.RemoveListener(speedId);
    EventManager::OnFirstTakePower.RemoveListener(powerId);
    EventManager::OnFirstTakeDoubleGem.RemoveListener(doubleGemId);
}

void DialogWindow::OnDestroy() { Unsubscribe(); }
