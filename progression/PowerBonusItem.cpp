/*
 * Ties the power booster pickup to its inventory entries, the PowerBonus count and the OpenPower
 * flag.
 */
#include "progression/PowerBonusItem.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/InventoryController.h"

ISLE_TYPE(PowerBonusItem) { type.Base<BoosterBonusItem>(); }

ValueDTO<int>& PowerBonusItem::Stock() const { return InventoryController::PowerBonus; }

ValueDTO<bool>& PowerBonusItem::Found() const { return InventoryController::OpenPower; }
