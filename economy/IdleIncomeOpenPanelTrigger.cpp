#include "economy/IdleIncomeOpenPanelTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PanelController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(IdleIncomeOpenPanelTrigger) {
    type.Base<engine::Behaviour>().Field("income", &IdleIncomeOpenPanelTrigger::income);
}

bool IdleIncomeOpenPanelTrigger::FindPanel() {
    if (panel && incomePanel) return true;
    auto* root = engine::FindObjectOfType<PanelController>();
    incomePanel = root ? root->GetComponentInChildren<IdleIncomePanel>(true) : nullptr;
    if (incomePanel) panel = incomePanel->GetComponentInChildren<ShoHidePanel>(true);
    if (!panel) engine::Log::Warning("IdleIncomeOpenPanelTrigger: no idle income panel in the scene");
    return panel && incomePanel;
}

void IdleIncomeOpenPanelTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other) || !FindPanel()) return;
    incomePanel->currentIncome = income;
    panel->EnableAnimation();
}

void IdleIncomeOpenPanelTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other) || !FindPanel()) return;
    panel->DisableAnimation();
}
