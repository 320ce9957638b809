/*
 * Registers the marker component for reflection with Behaviour as its base.
 */
#include "toolkit/AnimationConverter.h"

#include "engine/reflect/TypeRegistry.h"

namespace Utilities {

ISLE_TYPE(AnimationConverter) { type.Base<engine::Behaviour>(); }

}  // namespace Utilities
