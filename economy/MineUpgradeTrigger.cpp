#include "economy/MineUpgradeTrigger.h"

#include "economy/MineUpgradePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PanelController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(MineUpgradeTrigger) { type.Base<engine::Behaviour>(); }

ShoHidePanel* MineUpgradeTrigger::FindPanel() {
    if (panel) return panel.get();
    auto* root = engine::FindObjectOfType<PanelController>();
    MineUpgradePanel* mine = root ? root->GetComponentInChildren<MineUpgradePanel>(true) : nullptr;
    if (mine) panel = mine->GetComponentInChildren<ShoHidePanel>(true);
    if (!panel) engine::Log::Warning("MineUpgradeTrigger: no mine upgrade panel in the scene");
    return panel.get();
}

void MineUpgradeTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (ShoHidePanel* p = FindPanel()) p->EnableAnimation();
}

void MineUpgradeTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (ShoHidePanel* p = FindPanel()) p->DisableAnimation();
}
