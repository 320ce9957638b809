#pragma once
#include "engine/core/Component.h"
#include "game/IEnvironmentPanel.h"

// The button that opens the quest panel: shown from the third island on, while daily quests are on.
class DailyButton : public engine::Behaviour, public IEnvironmentPanel {
public:
    void InitPanel() override;
};
