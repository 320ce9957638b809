#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

// A button that opens the publisher SDK's cohort debug menu.
class ShowCohortDebugMenuButton : public engine::Behaviour {
public:
    engine::Ptr<engine::Button> button;

    void Start() override;
};
