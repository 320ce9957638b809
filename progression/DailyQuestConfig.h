/*
 * Carries the values that a quest reads through its config pointer: its kind, goal and reward. The
 * getters are read-only, so quests sharing one asset cannot change it through them.
 */
#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SettingsAsset.h"
#include "game/TypeQuest.h"

// Designer values of one daily quest.
class DailyQuestConfig : public engine::SettingsAsset {
public:
    std::string _description;  // string-table key
    int _countReward = 0;
    int _indexGem = 0;
    engine::Ptr<engine::Sprite> _iconReward;
    int _maxGoal = 0;
    ::TypeQuest typeQuest = ::TypeQuest::OilPump;

    // The description in the current language.
    std::string Description() const;
    int CountReward() const { return _countReward; }
    int IndexGem() const { return _indexGem; }
    // A borrowed pointer, null when no sprite is assigned.
    engine::Sprite* IconReward() const { return _iconReward.get(); }
    int MaxGoal() const { return _maxGoal; }
    ::TypeQuest TypeQuest() const { return typeQuest; }
};
