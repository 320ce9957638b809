/*
 * Allows the draw by counting the stocked pumps, and rebuilds the pump list on each such check.
 */
#include "progression/MineAllOilQuest.h"

#include <string>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/QuestReward.h"

ISLE_TYPE(MineAllOilQuest) { type.Base<DailyQuest>(); }

void MineAllOilQuest::Receive() { QuestReward::ReceiveHeavy(); }

bool MineAllOilQuest::IsGenerate() {
    _oilPumps.clear();
    int count = 0;
    for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>()) {
        _oilPumps.emplace_back(pump);
        // A negative stock counts as stocked too; the list above takes each pump found, stocked or
        // not.
        if (pump->countOil >= 1 || pump->countOil < 0) ++count;
    }
    engine::Log::Info(std::to_string(count));
    return count >= 1 && count <= 3;
}
