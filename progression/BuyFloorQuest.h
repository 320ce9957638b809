#pragma once
#include "progression/DailyQuest.h"

// Medium quest: open mine floors; drawn while some lift still has a floor to open.
class BuyFloorQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
