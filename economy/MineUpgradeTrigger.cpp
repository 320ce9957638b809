/*
 * Tells the shared panel trigger which component to work with, searching below the given root on
 * every call.
 */
#include "economy/MineUpgradeTrigger.h"

#include "economy/MineUpgradePanel.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PanelController.h"

ISLE_TYPE(MineUpgradeTrigger) { type.Base<engine::Behaviour>(); }

engine::Component* MineUpgradeTrigger::FindOwner(PanelController& root) {
    return root.GetComponentInChildren<MineUpgradePanel>(true);
}
