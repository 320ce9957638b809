/*
 * Finds the idle tower's panel and points it at this zone's tower before it is shown, so its
 * purchase acts on that tower.
 */
#include "economy/IdleIncomeOpenPanelTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PanelController.h"

ISLE_TYPE(IdleIncomeOpenPanelTrigger) {
    type.Base<engine::Behaviour>().Field("income", &IdleIncomeOpenPanelTrigger::income);
}

engine::Component* IdleIncomeOpenPanelTrigger::FindOwner(PanelController& root) {
    incomePanel = root.GetComponentInChildren<IdleIncomePanel>(true);
    return incomePanel.get();
}

void IdleIncomeOpenPanelTrigger::BeforeShow(ShoHidePanel& shown) {
    // Fallback for when the search from the root found no panel.
    if (!incomePanel) incomePanel = shown.GetComponentInParent<IdleIncomePanel>(true);
    if (incomePanel) incomePanel->currentIncome = income;
}
