/*
 * Registers PetBuff as a behaviour in the type registry.
 */
#include "progression/PetBuff.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PetBuff) { type.Base<engine::Behaviour>(); }
