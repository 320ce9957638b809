#pragma once
#include "progression/HeavyGoalQuest.h"

// Goal of MineAllOil: the summed stock of the island's first three pumps that hold more than 1.
class MineAllOilGoalQuest : public HeavyGoalQuest {
public:
    double _maxGoal = 0;

    double MaxGoal() const { return _maxGoal; }

    void UpdateMaxGoal() override;
    void NextGoal(float amount) override;
    void CompleteGoal() override;

protected:
    ::TypeQuest OwnType() const override { return ::TypeQuest::MineAllOil; }
    void SetGoalToCounter() override { _maxGoal = _currentGoal; }
};
