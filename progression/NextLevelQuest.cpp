/*
 * Adds up the stock of the pumps found and allows the draw at a total of 1 or less.
 */
#include "progression/NextLevelQuest.h"

#include <string>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(NextLevelQuest) { type.Base<DailyQuest>(); }

void NextLevelQuest::Receive() { QuestReward::ReceiveSimple(); }

bool NextLevelQuest::IsGenerate() {
    double total = 0;
    // With no pumps the total is 0, so the quest can be drawn.
    for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>()) total += pump->countOil;
    engine::Log::Info("Количество нефти " + std::to_string(total));
    return total <= 1;
}
