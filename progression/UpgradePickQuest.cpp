/*
 * Pays out the medium reward for its config and sets no condition on being drawn.
 */
#include "progression/UpgradePickQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(UpgradePickQuest) { type.Base<DailyQuest>(); }

void UpgradePickQuest::Receive() { QuestReward::ReceiveMedium(DailyQuestConfig()); }

bool UpgradePickQuest::IsGenerate() {
    return true;
}
