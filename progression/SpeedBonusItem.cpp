/*
 * Ties the general booster pickup to the speed count and the speed flag in InventoryController,
 * handing out references to the shared values.
 */
#include "progression/SpeedBonusItem.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/InventoryController.h"

ISLE_TYPE(SpeedBonusItem) { type.Base<BoosterBonusItem>(); }

ValueDTO<int>& SpeedBonusItem::Stock() const { return InventoryController::SpeedBonus; }

ValueDTO<bool>& SpeedBonusItem::Found() const { return InventoryController::OpenSpeed; }
