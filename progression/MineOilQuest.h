#pragma once
#include "progression/DailyQuest.h"

// Heavy quest: pump one pump's stock; drawn while some pump has stock (or is not set up).
class MineOilQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
