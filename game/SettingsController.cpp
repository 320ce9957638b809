/*
 * Registers the onEnable event by name as a field.
 */
#include "game/SettingsController.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SettingsController) { type.Base<engine::Behaviour>().Field("onEnable", &SettingsController::onEnable); }
