/*
 * Registers the two vector fields of the variable asset, with the field type spelled out and the
 * extended settings asset named as base.
 */
#include "modules/ScriptableVector3.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ScriptableVariables {

ISLE_TYPE(ScriptableVector3) {
    type.Base<ScriptingExtensions::ExtendedSettingsAsset>()
        .Field<engine::Vector3>("valueToInitOnSceneLoad", &ScriptableVector3::valueToInitOnSceneLoad)
        .Field<engine::Vector3>("value", &ScriptableVector3::value);
}

}  // namespace Addons::Modules::ScriptableVariables
