/*
 * Registers the effector trigger's tuning fields with the type registry, each under the name of
 * its member.
 */
#include "modules/EffectorTriggerSettings.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules {

// Some fields count only with their switch: dragToSetOnEvent needs changeDrag,
// layerMaskToSetOnEvent needs changeLayerMask, and delayBeforeRemove needs an autoRemoveType other
// than None. forceToAddOnEnter has no switch and is applied on exit too when
// useExitEventInsteadOfEnter is set.
ISLE_TYPE(EffectorTriggerSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("layerMaskToEffect", &EffectorTriggerSettings::layerMaskToEffect)
        .Field("useExitEventInsteadOfEnter", &EffectorTriggerSettings::useExitEventInsteadOfEnter)
        .Field("changeDrag", &EffectorTriggerSettings::changeDrag)
        .Field("dragToSetOnEvent", &EffectorTriggerSettings::dragToSetOnEvent)
        .Field("resetVelocityOnEvent", &EffectorTriggerSettings::resetVelocityOnEvent)
        .Field("changeLayerMask", &EffectorTriggerSettings::changeLayerMask)
        .Field("layerMaskToSetOnEvent", &EffectorTriggerSettings::layerMaskToSetOnEvent)
        .Field("forceToAddOnEnter", &EffectorTriggerSettings::forceToAddOnEnter)
        .Field("forceMode", &EffectorTriggerSettings::forceMode)
        .Field("autoRemoveType", &EffectorTriggerSettings::autoRemoveType)
        .Field("delayBeforeRemove", &EffectorTriggerSettings::delayBeforeRemove);
}

}  // namespace Addons::Modules
