/*
 * Pays out the medium reward for its config and can be drawn only while GameController::IdleOpen
 * holds.
 */
#include "progression/UpgradeBigOilPumpQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "progression/QuestReward.h"

ISLE_TYPE(UpgradeBigOilPumpQuest) { type.Base<DailyQuest>(); }

void UpgradeBigOilPumpQuest::Receive() { QuestReward::ReceiveMedium(DailyQuestConfig()); }

bool UpgradeBigOilPumpQuest::IsGenerate() {
    return GameController::IdleOpen;
}
