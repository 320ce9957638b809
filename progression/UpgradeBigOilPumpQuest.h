#pragma once
#include "progression/DailyQuest.h"

// Medium quest: upgrade the idle tower; drawn once the tower is open.
class UpgradeBigOilPumpQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
