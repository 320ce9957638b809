/*
 * Shows and hides the level completion state through static calls that act on the current instance
 * and do nothing without one. Showing it starts the panel's animation, turns on the linked objects
 * and puts the tutorial away; the panel's marker plays the sound when it is enabled.
 */
#include "game/LevelComplite.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/FeedbackServices.h"
#include "game/PanelController.h"

ISLE_TYPE(LevelComplitePanel) { type.Base<engine::Behaviour>(); }
ISLE_TYPE(LevelComplite) {
    type.Base<engine::Behaviour>()
        .Field("parentChildrens", &LevelComplite::parentChildrens)
        .Field("lineRenderer", &LevelComplite::lineRenderer)
        .Field("_tutorialController", &LevelComplite::_tutorialController);
}

void LevelComplitePanel::OnEnable() { Feedback<SoundCues>::Get().Play(SoundCue::LevelComplete); }

// Looks the panel up through its marker under PanelController on first use and keeps it. Returns
// null if not found, and the next call searches again.
ShoHidePanel* LevelComplite::Panel() {
    if (panelOnTrigger) return panelOnTrigger.get();
    auto* root = engine::FindObjectOfType<PanelController>();
    auto* marker = root ? root->GetComponentInChildren<LevelComplitePanel>(true) : nullptr;
    if (marker) panelOnTrigger = marker->GetComponent<ShoHidePanel>();
    return panelOnTrigger.get();
}

void LevelComplite::SetEnable() {
    LevelComplite* c = Instance();
    if (!c) return;
    // Set before the panel is looked up, so IsShown is true even without a panel.
    c->shown = true;
    if (ShoHidePanel* panel = c->Panel()) panel->EnableAnimation();
    if (c->parentChildrens) c->parentChildrens->SetActive(true);
    if (c->lineRenderer) c->lineRenderer->SetActive(true);
    if (c->_tutorialController) c->_tutorialController->gameObject()->SetActive(false);
}

// Leaves the guide line and the tutorial as they are; SetLineDisable handles the line.
void LevelComplite::SetDisable() {
    LevelComplite* c = Instance();
    if (!c) return;
    c->shown = false;
    if (ShoHidePanel* panel = c->Panel()) panel->DisableAnimation();
    if (c->parentChildrens) c->parentChildrens->SetActive(false);
}

void LevelComplite::SetLineDisable() {
    LevelComplite* c = Instance();
    if (c && c->lineRenderer) c->lineRenderer->SetActive(false);
}

bool LevelComplite::IsShown() {
    const LevelComplite* c = Instance();
    return c && c->shown;
}
