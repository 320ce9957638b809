/*
 * Pays out through the simple quest reward and lets the quest be generated only while the
 * inventory's TeleportStone value is true.
 */
#include "progression/TeleportQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/InventoryController.h"
#include "progression/QuestReward.h"

ISLE_TYPE(TeleportQuest) { type.Base<DailyQuest>(); }

void TeleportQuest::Receive() { QuestReward::ReceiveSimple(); }

bool TeleportQuest::IsGenerate() {
    return InventoryController::TeleportStone.Value();
}
