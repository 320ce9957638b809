#pragma once
#include "progression/DailyQuest.h"

// Medium quest: sell gem portions.
class SellGemsQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
