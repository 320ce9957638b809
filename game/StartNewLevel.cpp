/*
 * Decides how the player may leave the island and records the purchase. InitPanel sets the price,
 * EnablePanel chooses between the free and the paid panel, and OnClickButton accepts a single
 * departure and announces it through OnClick. The click only notes the price; TakeLeavePrice
 * deducts it later.
 */
#include "game/StartNewLevel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/SaveDataManager.h"
#include "toolkit/Helper.h"

ISLE_TYPE(StartNewLevel) {
    type.Base<engine::Behaviour>()
        .Field("freeSkipLevel", &StartNewLevel::freeSkipLevel)
        .Field("buySkipLevel", &StartNewLevel::buySkipLevel)
        .Field("costText", &StartNewLevel::costText)
        .Field("buySkip", &StartNewLevel::buySkip)
        .Method("OnClickButton", &StartNewLevel::OnClickButton);
}

namespace {
void Hide(const engine::Ptr<ShoHidePanel>& p) {
    if (p) p->gameObject()->SetActive(false);
}
}  // namespace

void StartNewLevel::InitPanel() {
    double value = 0;
    // Outside the table, value comes back as a percentage of the cost of all floors: 20 with
    // floors worth 5000 gives 1000. That sum is worked out half a second later, and the text is
    // rewritten then because the panel may already show it.
    const bool inTable = GameSettings::CostOpenLevel(SaveDataManager::GetSaveGameData().indexLevel, value);
    costOpen = value;
    if (!inTable) {
        const double percent = value;
        engine::Ptr<StartNewLevel> self(this);
        engine::Tween::DelayedCall(0.5f, [self, percent] {
            if (!self) return;
            self->costOpen = percent * GameController::CostAllFloors() / 100.0;
            if (self->costText) self->costText->text = Helper::ToShortView(self->costOpen);
        }).SetLink(this);
    }
    Hide(freeSkipLevel);
    Hide(buySkipLevel);
}

void StartNewLevel::EnablePanel() {
    if (isNextLevelClick) {
        gameObject()->SetActive(false);
        return;
    }
    const float p = GameController::GetLevelOilPercent();
    const float t = GameSettings::PercentOpenNextLevel();
    char line[96];
    std::snprintf(line, sizeof(line), "%g & %g", static_cast<double>(p), static_cast<double>(t));
    engine::Log::Info(line);
    // A share equal to the threshold still leaves for free. Because of the negation, a NaN share
    // leads to the paid panel.
    isBuy = !(p <= t);
    if (isBuy) {
        currentPanel = buySkipLevel;
        if (costText) costText->text = Helper::ToShortView(costOpen);
        if (buySkip) buySkip->interactable = costOpen <= InventoryController::Money.Value();
    } else {
        currentPanel = freeSkipLevel;
    }
    // Remembering the opened panel lets DisablePanel close that same one even if the oil share has
    // since crossed the threshold.
    if (currentPanel) currentPanel->EnableAnimation();
}

void StartNewLevel::DisablePanel() {
    if (currentPanel) currentPanel->DisableAnimation();
}

void StartNewLevel::OnClickButton() {
    if (isNextLevelClick) return;
    // The money may have fallen since the panel opened.
    if (isBuy && InventoryController::Money.Value() < costOpen) return;
    // Set before OnClick is raised, so a second click does nothing, even from inside a listener.
    isNextLevelClick = true;
    if (isBuy) pendingPrice = costOpen;
    OnClick.Invoke();
}

void StartNewLevel::TakeLeavePrice() {
    // Zero means that nothing is owed: the departure was free or the price has already been taken.
    if (pendingPrice == 0) return;
    InventoryController::Money.SetValue(InventoryController::Money.Value() - pendingPrice);
    pendingPrice = 0;
}
