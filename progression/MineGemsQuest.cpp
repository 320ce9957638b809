/*
 * Pays through the heavy reward path and can be drawn at any time.
 */
#include "progression/MineGemsQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(MineGemsQuest) { type.Base<DailyQuest>(); }

void MineGemsQuest::Receive() { QuestReward::ReceiveHeavy(); }

bool MineGemsQuest::IsGenerate() {
    return true;
}
