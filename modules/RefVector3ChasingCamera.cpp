/*
 * Registers the camera type with its base; the target is not a registered field.
 */
#include "modules/RefVector3ChasingCamera.h"

#include "engine/reflect/TypeRegistry.h"

namespace Addons::Modules::ChasingCamera {

ISLE_TYPE(RefVector3ChasingCamera) { type.Base<AbstractChasingCamera>(); }

}  // namespace Addons::Modules::ChasingCamera
