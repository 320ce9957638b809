#pragma once
#include "progression/GoalQuest.h"
#include "game/TypeQuest.h"

// A Heavy quest's counter whose goal is worked out from the island: when the scene starts and at
// every draw of the Heavy slot. Not saved; only the counter is.
class HeavyGoalQuest : public GoalQuest {
public:
    virtual void UpdateMaxGoal() = 0;
    // A quest of this kind completed in an earlier run reads counter = goal.
    void UpdateMaxGoalWhenRestart();

    void Start() override;
    void OnDisable() override;

protected:
    virtual ::TypeQuest OwnType() const = 0;
    virtual void SetGoalToCounter() = 0;
};
