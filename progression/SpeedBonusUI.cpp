/*
 * Ties the general booster button to the same two inventory values that SpeedBonusItem returns, so
 * pickup and button work on one stock.
 */
#include "progression/SpeedBonusUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/EventManager.h"
#include "game/InventoryController.h"

ISLE_TYPE(SpeedBonusUI) { type.Base<BoosterUI>(); }

void SpeedBonusUI::AdditiveActionOnFirstTakeBonus() { EventManager::OnFirstTakeSpeed.Invoke(); }

ValueDTO<int>& SpeedBonusUI::Stock() const { return InventoryController::SpeedBonus; }

ValueDTO<bool>& SpeedBonusUI::Found() const { return InventoryController::OpenSpeed; }
