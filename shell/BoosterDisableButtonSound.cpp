/*
 * Overrides the disabled sound with the one UISounds has for teleport or boosters.
 */
#include "shell/BoosterDisableButtonSound.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/UISounds.h"

ISLE_TYPE(BoosterDisableButtonSound) { type.Base<DefaultButtonDisableSound>(); }

void BoosterDisableButtonSound::PlayDisabledSound() { UISounds::OnClickDisableTeleportOrBusters(); }
