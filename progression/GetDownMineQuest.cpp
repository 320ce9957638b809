/*
 * A quest that is eligible at every draw and pays through the simple reward path.
 */
#include "progression/GetDownMineQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(GetDownMineQuest) { type.Base<DailyQuest>(); }

void GetDownMineQuest::Receive() { QuestReward::ReceiveSimple(); }

bool GetDownMineQuest::IsGenerate() {
    return true;
}
