/*
 * Gives the rest of the game one place to reach the daily-quest slots and their timer. The slot
 * pointers are reflected fields, while the timer is found on the same object in Start. Getters
 * hand out plain pointers that may be null.
 */
#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/FeedbackServices.h"
#include "progression/ActiveQuest.h"
#include "progression/DailyQuest.h"
#include "progression/GoalQuest.h"
#include "toolkit/Singleton.h"

class TimeUpdaterDailyQuests;

// The three daily-quest slots. Gameplay advances a slot's current quest when its kind matches the deed.
class ContainerDailyQuests : public Singleton<ContainerDailyQuests> {
public:
    engine::Ptr<ActiveQuest> _simpleActiveQuest;
    engine::Ptr<ActiveQuest> _mediumActiveQuest;
    engine::Ptr<ActiveQuest> _heavyActiveQuest;
    // ActiveQuestOf reads the three named fields and not this list.
    std::vector<engine::Ptr<ActiveQuest>> _activeQuests;

    ActiveQuest* SimpleActiveQuest() const { return _simpleActiveQuest.get(); }
    ActiveQuest* MediumActiveQuest() const { return _mediumActiveQuest.get(); }
    ActiveQuest* HeavyActiveQuest() const { return _heavyActiveQuest.get(); }
    ActiveQuest* ActiveQuestOf(QuestSlot slot) const;
    const std::vector<engine::Ptr<ActiveQuest>>& ActiveQuests() const { return _activeQuests; }
    ::TimeUpdaterDailyQuests* TimeUpdaterDailyQuests() const { return _timeUpdaterDailyQuests.get(); }

    void Start() override;

private:
    // Null until Start has run, so readers need a fallback.
    engine::Ptr<::TimeUpdaterDailyQuests> _timeUpdaterDailyQuests;
};
