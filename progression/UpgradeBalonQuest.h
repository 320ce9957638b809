#pragma once
#include "progression/DailyQuest.h"

// Medium quest: upgrade the balloon tank.
class UpgradeBalonQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
