/*
 * Ties the draw to the idle tower's open flag and pays through the simple reward path.
 */
#include "progression/OilPumpQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "progression/QuestReward.h"

ISLE_TYPE(OilPumpQuest) { type.Base<DailyQuest>(); }

void OilPumpQuest::Receive() { QuestReward::ReceiveSimple(); }

bool OilPumpQuest::IsGenerate() {
    return GameController::IdleOpen;
}
