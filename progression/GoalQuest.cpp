/*
 * Counts progress towards a quest's goal and completes the quest once the counter reaches it.
 * NextGoal adds and hands over to CompleteGoal, which takes the goal from ConfigMaxGoal and pins
 * the counter to it.
 */
#include "progression/GoalQuest.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/DailyQuest.h"

ISLE_TYPE(GoalQuest) {
    type.Base<engine::Behaviour>()
        .Field("_currentGoal", &GoalQuest::_currentGoal)
        .Field("_dailyQuestConfig", &GoalQuest::_dailyQuestConfig);
}

void GoalQuest::Start() { _dailyQuest = GetComponent<::DailyQuest>(); }

::DailyQuest* GoalQuest::Quest() const {
    // Also before the scene start, e.g. a deed reported from another component's Start.
    return _dailyQuest ? _dailyQuest.get() : GetComponent<::DailyQuest>();
}

int GoalQuest::Truncate(double amount) {
    if (std::isnan(amount)) return 0;
    // Both int limits are exact in a double, so after clamping the cast is in range; 2.9 gives 2
    // and -2.9 gives -2.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::fmin(std::fmax(amount, lo), hi)));
}

int GoalQuest::Add(int counter, double amount) {
    // Each amount loses its fraction before the sum, so two calls with 0.6 add nothing.
    const double sum = static_cast<double>(counter) + static_cast<double>(Truncate(amount));
    return Truncate(sum);
}

int GoalQuest::ConfigMaxGoal() const {
    // The counter's own config wins over the one on the quest.
    if (_dailyQuestConfig) return _dailyQuestConfig->MaxGoal();
    if (const auto* quest = Quest(); quest && quest->DailyQuestConfig()) return quest->DailyQuestConfig()->MaxGoal();
    return 0;
}

void GoalQuest::NextGoal(float amount) {
    if (_currentGoal < ConfigMaxGoal()) _currentGoal = Add(_currentGoal, amount);
    CompleteGoal();
}

void GoalQuest::CompleteGoal() {
    const int goal = ConfigMaxGoal();
    if (_currentGoal < goal) return;
    if (auto* quest = Quest()) quest->Complete();
    else engine::Log::Warning("GoalQuest: no quest beside the counter on " + gameObject()->name());
    _currentGoal = goal;
}
