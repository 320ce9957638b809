#pragma once
#include "progression/HeavyGoalQuest.h"

// Goal of MineOil: the stock of the island's first pump that holds more than 1 (its capacity while
// not set up). The pump adds its portions itself and then calls CompleteGoal.
class MineOilGoalQuest : public HeavyGoalQuest {
public:
    int _maxGoal = 0;

    int MaxGoal() const { return _maxGoal; }

    void UpdateMaxGoal() override;
    void NextGoal(float amount) override;
    void CompleteGoal() override;

protected:
    ::TypeQuest OwnType() const override { return ::TypeQuest::MineOil; }
    void SetGoalToCounter() override { _maxGoal = _currentGoal; }
};
