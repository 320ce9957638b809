/*
 * Registers the spin settings with the type registry, on top of the ExtendedSettingsAsset base.
 * The strings are the registered names, so a new member needs its own entry here to be known by
 * name.
 */
#include "modules/AutoTorqueSettings.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

ISLE_TYPE(AutoTorqueSettings) {
    type.Base<ScriptingExtensions::ExtendedSettingsAsset>()
        .Field("axisToSpinAround", &AutoTorqueSettings::axisToSpinAround)
        .Field("autoSetRotationConstraints", &AutoTorqueSettings::autoSetRotationConstraints)
        .Field("constraintPosition", &AutoTorqueSettings::constraintPosition)
        .Field("maxAngularVelocity", &AutoTorqueSettings::maxAngularVelocity)
        .Field("torquePerSec", &AutoTorqueSettings::torquePerSec)
        .Field("forceMode", &AutoTorqueSettings::forceMode);
}

}  // namespace Addons::Modules
