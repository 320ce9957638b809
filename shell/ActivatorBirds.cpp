/*
 * Switches its own object off at start unless ABSettings::IsActivateFlightCrows returns true.
 */
#include "shell/ActivatorBirds.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(ActivatorBirds) { type.Base<engine::Behaviour>(); }

void ActivatorBirds::Start() {
    if (!ABSettings::IsActivateFlightCrows()) gameObject()->SetActive(false);
}
