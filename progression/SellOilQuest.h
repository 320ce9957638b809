#pragma once
#include "progression/DailyQuest.h"

// Simple quest: sell oil portions.
class SellOilQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
