#pragma once
#include "progression/HeavyGoalQuest.h"

// Goal of MineGems: the island's gem shards, or a random count when there are many.
class MineGemsGoalQuest : public HeavyGoalQuest {
public:
    double _maxGoal = 0;
    int _maxCountGems = 80;
    int _minCountGems = 50;

    double MaxGoal() const { return _maxGoal; }

    void UpdateMaxGoal() override;
    void NextGoal(float amount) override;
    void CompleteGoal() override;

protected:
    ::TypeQuest OwnType() const override { return ::TypeQuest::MineGems; }
    void SetGoalToCounter() override { _maxGoal = _currentGoal; }
};
