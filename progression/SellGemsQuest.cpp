/*
 * Pays the medium gem reward set by the quest's own config; IsGenerate is true unconditionally.
 */
#include "progression/SellGemsQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(SellGemsQuest) { type.Base<DailyQuest>(); }

void SellGemsQuest::Receive() { QuestReward::ReceiveMedium(DailyQuestConfig()); }

bool SellGemsQuest::IsGenerate() {
    return true;
}
