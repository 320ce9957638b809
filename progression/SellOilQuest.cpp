/*
 * Pays the simple money reward, which needs no config; IsGenerate is true unconditionally.
 */
#include "progression/SellOilQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(SellOilQuest) { type.Base<DailyQuest>(); }

void SellOilQuest::Receive() { QuestReward::ReceiveSimple(); }

bool SellOilQuest::IsGenerate() {
    return true;
}
