#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "progression/DailyQuestConfig.h"

class DailyQuest;

// A quest's progress counter; its goal is the config's MaxGoal.
class GoalQuest : public engine::Behaviour {
public:
    int _currentGoal = 0;
    engine::Ptr<::DailyQuestConfig> _dailyQuestConfig;

    int CurrentGoal() const { return _currentGoal; }
    void CurrentGoal(int value) { _currentGoal = value; }
    ::DailyQuest* Quest() const;

    // Adds the whole part of amount while below the goal, then CompleteGoal.
    virtual void NextGoal(float amount);
    // At or past the goal: completes the quest and pins the counter to the goal.
    virtual void CompleteGoal();

    void Start() override;

    // amount cut towards zero, kept inside int (NaN gives 0).
    static int Truncate(double amount);
    // counter + whole part of amount without overflow.
    static int Add(int counter, double amount);

protected:
    int ConfigMaxGoal() const;

    engine::Ptr<::DailyQuest> _dailyQuest;
};
