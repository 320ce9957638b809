/*
 * Registers the two int fields of the variable asset, naming the extended settings asset as base
 * instead of the template in between.
 */
#include "modules/ScriptableInt.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ScriptableVariables {

ISLE_TYPE(ScriptableInt) {
    type.Base<ScriptingExtensions::ExtendedSettingsAsset>()
        .Field<int>("valueToInitOnSceneLoad", &ScriptableInt::valueToInitOnSceneLoad)
        .Field<int>("value", &ScriptableInt::value);
}

}  // namespace Addons::Modules::ScriptableVariables
