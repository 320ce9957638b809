#pragma once
#include "progression/DailyQuest.h"

// Simple quest: finish the island; drawn when the island's pumps hold 1 or less in all.
class NextLevelQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
