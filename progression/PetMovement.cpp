/*
 * Registers the base of the pet's flight with its start position, model and steering flag.
 */
#include "progression/PetMovement.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PetMovement) {
    type.Base<engine::Behaviour>()
        .Field("StartPos", &PetMovement::StartPos)
        .Field("Model", &PetMovement::Model)
        .Field("IsActiveMovement", &PetMovement::IsActiveMovement);
}
