/*
 * Registers the target and the set-from-code flag with the type registry, on top of the abstract
 * chasing camera as base.
 */
#include "modules/TransformChasingCamera.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ChasingCamera {

ISLE_TYPE(TransformChasingCamera) {
    type.Base<AbstractChasingCamera>()
        .Field("targetTransform", &TransformChasingCamera::targetTransform)
        .Field("transformIsSetFromCode", &TransformChasingCamera::transformIsSetFromCode);
}

}  // namespace Addons::Modules::ChasingCamera
