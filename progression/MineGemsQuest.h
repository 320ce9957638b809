#pragma once
#include "progression/DailyQuest.h"

// Heavy quest: pick up gem shards.
class MineGemsQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
