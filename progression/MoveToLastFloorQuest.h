#pragma once
#include "progression/DailyQuest.h"

// Heavy quest: ride a lift to its last floor; drawn once all but one floor are open.
class MoveToLastFloorQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
