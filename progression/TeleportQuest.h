#pragma once
#include "progression/DailyQuest.h"

// Simple quest: use the home stone; drawn once the player owns it.
class TeleportQuest : public DailyQuest {
public:
    void Receive() override;
    bool IsGenerate() override;
};
