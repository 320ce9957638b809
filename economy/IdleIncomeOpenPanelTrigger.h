#pragma once
#include "economy/IdleIncomePanel.h"
#include "economy/IdleIncomeTrigger.h"
#include "economy/PanelZoneTrigger.h"

// The idle tower's panel zone: shows the tower's panel, set to this tower, while the character stands in it.
class IdleIncomeOpenPanelTrigger : public PanelZoneTrigger {
public:
    engine::Ptr<IdleIncomeTrigger> income;
    engine::Ptr<IdleIncomePanel> incomePanel;

protected:
    engine::Component* FindOwner(PanelController& root) override;
    void BeforeShow(ShoHidePanel& shown) override;
};
