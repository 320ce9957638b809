#pragma once
#include "progression/DailyQuest.h"

// Medium quest: buy or unlock skin items.
class BuySkinQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
