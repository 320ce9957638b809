/*
 * Registers the quest on the daily-quest base and pays the medium reward for its own config.
 */
#include "progression/BuyFloorQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/LiftController.h"
#include "progression/QuestReward.h"

ISLE_TYPE(BuyFloorQuest) { type.Base<DailyQuest>(); }

void BuyFloorQuest::Receive() { QuestReward::ReceiveMedium(DailyQuestConfig()); }

bool BuyFloorQuest::IsGenerate() {
    return LiftController::Levels();
}
