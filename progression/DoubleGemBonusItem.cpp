/*
 * Binds the pickup to the inventory's double-gem count and found flag, which the HUD button uses
 * too.
 */
#include "progression/DoubleGemBonusItem.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/InventoryController.h"

ISLE_TYPE(DoubleGemBonusItem) { type.Base<BoosterBonusItem>(); }

ValueDTO<int>& DoubleGemBonusItem::Stock() const { return InventoryController::DoubleGemBonus; }

ValueDTO<bool>& DoubleGemBonusItem::Found() const { return InventoryController::OpenDoubleGem; }
