/*
 * Holds quest state as four independent flags plus a link to the goal. The setters only store
 * their value, so changing one flag leaves the other three as they were.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

class GoalQuest;

// Base of every quest: its progress counter and its state flags.
class Quest : public engine::Behaviour {
public:
    // The leading :: is needed because the accessor below hides the class name inside Quest.
    engine::Ptr<::GoalQuest> goalQuest;

    ::GoalQuest* GoalQuest() const { return goalQuest.get(); }

    bool IsActive() const { return isActive; }
    void IsActive(bool value) { isActive = value; }
    bool IsComplete() const { return isComplete; }
    void IsComplete(bool value) { isComplete = value; }
    bool IsReceive() const { return isReceive; }
    void IsReceive(bool value) { isReceive = value; }
    bool IsPrevious() const { return isPrevious; }
    void IsPrevious(bool value) { isPrevious = value; }

private:
    bool isActive = false;
    bool isComplete = false;
    bool isReceive = false;
    bool isPrevious = false;
};
