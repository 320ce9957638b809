/*
 * Holds display values copied from a quest, so readers get the state as of the last refresh and
 * not live progress.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "progression/TypeActiveDailyQuest.h"

class ActiveQuest;

// A quest card's snapshot of its slot's current quest, refreshed at every draw of the slot.
class ModelQuest : public engine::Behaviour {
public:
    ::TypeActiveDailyQuest typeActiveDailyQuest = ::TypeActiveDailyQuest::Simple;

    ::ActiveQuest* ActiveQuest() const { return _activeQuest.get(); }
    const std::string& DescriptionQuest() const { return _descriptionQuest; }
    int CurrentGoal() const { return _currentGoal; }
    int MaxGoal() const { return _maxGoal; }
    int CountReward() const { return _countReward; }
    engine::Sprite* IconReward() const { return _iconReward.get(); }

    // Finds the slot by typeActiveDailyQuest; InitInfoQuest depends on its result.
    void InitQuest();
    void InitInfoQuest();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ptr<::ActiveQuest> _activeQuest;
    std::string _descriptionQuest;
    // Written only by InitInfoQuest, so progress made between two refreshes does not show here.
    int _currentGoal = 0;
    int _maxGoal = 0;
    int _countReward = 0;
    // Stays null until a config that has an icon is copied.
    engine::Ptr<engine::Sprite> _iconReward;
};
