/*
 * Pays out the medium reward for its config and sets no condition on being drawn.
 */
#include "progression/UpgradeBalonQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(UpgradeBalonQuest) { type.Base<DailyQuest>(); }

void UpgradeBalonQuest::Receive() { QuestReward::ReceiveMedium(DailyQuestConfig()); }

bool UpgradeBalonQuest::IsGenerate() {
    return true;
}
