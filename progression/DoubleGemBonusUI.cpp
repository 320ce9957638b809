/*
 * Binds the HUD button to the double-gem stock and found flag in the inventory, returned by
 * reference so that changes reach the shared values.
 */
#include "progression/DoubleGemBonusUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/EventManager.h"
#include "game/InventoryController.h"

ISLE_TYPE(DoubleGemBonusUI) { type.Base<BoosterUI>(); }

void DoubleGemBonusUI::AdditiveActionOnFirstTakeBonus() { EventManager::OnFirstTakeDoubleGem.Invoke(); }

ValueDTO<int>& DoubleGemBonusUI::Stock() const { return InventoryController::DoubleGemBonus; }

ValueDTO<bool>& DoubleGemBonusUI::Found() const { return InventoryController::OpenDoubleGem; }

// The A/B setting alone decides this, whatever the stock.
bool DoubleGemBonusUI::IsAvailable() const { return ABSettings::IsDoubleGems(); }
