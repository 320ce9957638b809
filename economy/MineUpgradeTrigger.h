#pragma once
#include "engine/core/Component.h"
#include "game/ShoHidePanel.h"

// The elevator upgrade point: shows the mine upgrade panel while the character stands in it.
class MineUpgradeTrigger : public engine::Behaviour {
public:
    engine::Ptr<ShoHidePanel> panel;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    ShoHidePanel* FindPanel();
};
