#pragma once
#include "progression/DailyQuestConfig.h"
#include "progression/Quest.h"

// A quest of one kind; each kind says when it may be drawn and what it pays.
class DailyQuest : public Quest {
public:
    engine::Ptr<::DailyQuestConfig> dailyQuestConfig;

    const ::DailyQuestConfig* DailyQuestConfig() const { return dailyQuestConfig.get(); }
    // True when the config names this kind; false without a config.
    bool IsTypeQuest(::TypeQuest kind) const { return dailyQuestConfig && dailyQuestConfig->TypeQuest() == kind; }

    virtual void Complete() { IsComplete(true); }
    virtual void Receive() = 0;
    virtual bool IsGenerate() = 0;
};
