/*
 * Allows the draw by comparing the count of opened floors with the level's floor count.
 */
#include "progression/MoveToLastFloorQuest.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/LiftController.h"
#include "progression/QuestReward.h"

ISLE_TYPE(MoveToLastFloorQuest) { type.Base<DailyQuest>(); }

void MoveToLastFloorQuest::Receive() { QuestReward::ReceiveHeavy(); }

bool MoveToLastFloorQuest::IsGenerate() {
    const LevelController* level = GameController::Level();
    if (!level) return false;
    // With 5 floors the count must have reached 4.
    return LiftController::CounterOpensFloor() >= level->CountFloor - 1;
}
