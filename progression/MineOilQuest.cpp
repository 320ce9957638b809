/*
 * Allows the draw as soon as one pump holds at least 1 or has a negative stock, and pays through
 * the heavy reward path.
 */
#include "progression/MineOilQuest.h"

#include "economy/OilPumpTrigger.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(MineOilQuest) { type.Base<DailyQuest>(); }

void MineOilQuest::Receive() { QuestReward::ReceiveHeavy(); }

bool MineOilQuest::IsGenerate() {
    for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>())
        if (pump->countOil >= 1 || pump->countOil < 0) return true;
    return false;
}
