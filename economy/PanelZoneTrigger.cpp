/*
 * Starts a panel's show animation when the player enters the zone and its hide animation when the
 * player leaves. Both handlers get the panel from one lookup, which remembers what it found.
 */
#include "economy/PanelZoneTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PanelController.h"
#include "game/PlayerTag.h"

ShoHidePanel* PanelZoneTrigger::FindPanel() {
    if (panel) return panel.get();
    auto* root = engine::FindObjectOfType<PanelController>();
    if (engine::Component* owner = root ? FindOwner(*root) : nullptr) panel = owner->GetComponentInChildren<ShoHidePanel>(true);
    // A failed lookup is tried again on the next enter or exit, but warned_ keeps the log to one
    // warning.
    if (!panel && !warned_) {
        engine::Log::Warning(engine::TypeRegistry::NameOf(typeid(*this)) + ": no panel for its zone in the scene");
        warned_ = true;
    }
    return panel.get();
}

void PanelZoneTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (ShoHidePanel* p = FindPanel()) {
        BeforeShow(*p);
        p->EnableAnimation();
    }
}

void PanelZoneTrigger::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (ShoHidePanel* p = FindPanel()) p->DisableAnimation();
}
