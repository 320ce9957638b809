/*
 * Registers the rigid-body event as a kind of settings asset, with no fields of its own.
 */
#include "modules/ScriptableRigidbodyEvent.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ScriptableVariables {

ISLE_TYPE(ScriptableRigidbodyEvent) { type.Base<engine::SettingsAsset>(); }

}  // namespace Addons::Modules::ScriptableVariables
