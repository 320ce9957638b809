#pragma once
#include "economy/IdleIncomePanel.h"
#include "economy/IdleIncomeTrigger.h"
#include "engine/core/Component.h"
#include "game/ShoHidePanel.h"

// The idle tower's panel zone: shows the tower's panel while the character stands in it.
class IdleIncomeOpenPanelTrigger : public engine::Behaviour {
public:
    engine::Ptr<IdleIncomeTrigger> income;
    engine::Ptr<ShoHidePanel> panel;
    engine::Ptr<IdleIncomePanel> incomePanel;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    bool FindPanel();
};
