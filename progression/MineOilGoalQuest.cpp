/*
 * Sets the goal from the first pump that qualifies and counts towards it instead of the config's
 * goal.
 */
#include "progression/MineOilGoalQuest.h"

#include "economy/OilPumpTrigger.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/DailyQuest.h"

ISLE_TYPE(MineOilGoalQuest) { type.Base<HeavyGoalQuest>(); }

void MineOilGoalQuest::UpdateMaxGoal() {
    // The previous goal stays when no pump qualifies.
    for (const auto* pump : engine::FindObjectsOfType<OilPumpTrigger>())
        if (pump->countOil > 1 || pump->countOil <= -1) {
            // A stock of -1 with a capacity of 100 gives a goal of 100.
            _maxGoal = Truncate(pump->countOil >= 0 ? pump->countOil : pump->maxCountOil);
            return;
        }
}

void MineOilGoalQuest::NextGoal(float amount) {
    if (_currentGoal < _maxGoal) _currentGoal = Add(_currentGoal, amount);
    CompleteGoal();
}

void MineOilGoalQuest::CompleteGoal() {
    if (_maxGoal > _currentGoal) return;
    if (auto* quest = Quest()) quest->Complete();
    _currentGoal = _maxGoal;
}
