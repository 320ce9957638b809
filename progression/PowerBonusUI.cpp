/*
 * Ties the power booster's HUD button to its stock and found flag in the inventory, and raises
 * OnFirstTakePower as its first-take action.
 */
#include "progression/PowerBonusUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/EventManager.h"
#include "game/InventoryController.h"

ISLE_TYPE(PowerBonusUI) { type.Base<BoosterUI>(); }

void PowerBonusUI::AdditiveActionOnFirstTakeBonus() { EventManager::OnFirstTakePower.Invoke(); }

ValueDTO<int>& PowerBonusUI::Stock() const { return InventoryController::PowerBonus; }

ValueDTO<bool>& PowerBonusUI::Found() const { return InventoryController::OpenPower; }
