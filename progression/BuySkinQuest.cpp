/*
 * Pays the medium reward for its own config and sets no condition on being drawn.
 */
#include "progression/BuySkinQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(BuySkinQuest) { type.Base<DailyQuest>(); }

void BuySkinQuest::Receive() { QuestReward::ReceiveMedium(DailyQuestConfig()); }

bool BuySkinQuest::IsGenerate() {
    return true;
}
