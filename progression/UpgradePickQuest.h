#pragma once
#include "progression/DailyQuest.h"

// Medium quest: upgrade the pick.
class UpgradePickQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
