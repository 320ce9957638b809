/*
 * Sums pump stocks into a goal that replaces the config's, and overrides the counting steps to
 * compare against that sum.
 */
#include "progression/MineAllOilGoalQuest.h"

#include <cmath>

#include "economy/OilPumpTrigger.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/DailyQuest.h"

ISLE_TYPE(MineAllOilGoalQuest) { type.Base<HeavyGoalQuest>(); }

void MineAllOilGoalQuest::UpdateMaxGoal() {
    double sum = 0;
    int counted = 0;
    // The order in which the pumps are found decides which three count.
    for (const auto* pump : engine::FindObjectsOfType<OilPumpTrigger>()) {
        if (counted == 3) break;
        if (pump->countOil > 1 || pump->countOil <= -1) {
            // A negative stock counts as a full pump: stocks of 40 and -1, the second with a
            // capacity of 100, give 140.
            sum += Truncate(pump->countOil >= 0 ? pump->countOil : pump->maxCountOil);
            ++counted;
        }
    }
    _maxGoal = sum;
}

void MineAllOilGoalQuest::NextGoal(float amount) {
    if (_maxGoal > _currentGoal) _currentGoal = Add(_currentGoal, amount);
    CompleteGoal();
}

void MineAllOilGoalQuest::CompleteGoal() {
    if (_maxGoal > _currentGoal) return;
    if (auto* quest = Quest()) quest->Complete();
    _currentGoal = Truncate(std::nearbyint(_maxGoal));
}
