#pragma once
#include "progression/DailyQuest.h"

// Simple quest: ride the lifts.
class GetDownMineQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
