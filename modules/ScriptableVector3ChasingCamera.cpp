/*
 * Registers the camera's reference to its vector asset on top of whatever the chasing-camera base
 * registers.
 */
#include "modules/ScriptableVector3ChasingCamera.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ChasingCamera {

ISLE_TYPE(ScriptableVector3ChasingCamera) {
    type.Base<AbstractChasingCamera>().Field("targetScriptableVector3",
                                              &ScriptableVector3ChasingCamera::targetScriptableVector3);
}

}  // namespace Addons::Modules::ChasingCamera
