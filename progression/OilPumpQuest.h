#pragma once
#include "progression/DailyQuest.h"

// Simple quest: move oil out of the idle tower's tank; drawn once the tower is open.
class OilPumpQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
