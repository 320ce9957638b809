#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Text.h"

// The quest panel: the countdown to the next daily draw, and a refresh action.
class DailyPanel : public engine::Behaviour {
public:
    engine::Ptr<engine::Text> _timeUpdateQuests;

    void UpdateTimeQuest();
    // Draws the Simple, Medium and Heavy slots anew.
    void UpdateQuest();

    void OnEnable() override { UpdateTimeQuest(); }
    void Update() override { UpdateTimeQuest(); }
};
