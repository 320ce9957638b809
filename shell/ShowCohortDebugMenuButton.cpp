/*
 * Connects the click of the assigned button to the publisher SDK's cohort debug menu once, in
 * Start, and logs a warning with the object's name when no button is assigned.
 */
#include "shell/ShowCohortDebugMenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/PublisherSdk.h"

ISLE_TYPE(ShowCohortDebugMenuButton) { type.Base<engine::Behaviour>().Field("button", &ShowCohortDebugMenuButton::button); }

void ShowCohortDebugMenuButton::Start() {
    if (!button) {
        engine::Log::Warning("ShowCohortDebugMenuButton " + gameObject()->name() + ": no button to wire");
        return;
    }
    button->onClick.AddListener(this, [] { PublisherSdk::ShowCohortDebugMenu(); });
}
