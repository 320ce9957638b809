/*
 * Registers the fields of a pet's saved record by name.
 */
#include "progression/PetData.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PetData) {
    type.Field("Pet", &PetData::Pet).Field("IsEquip", &PetData::IsEquip).Field("IsBuy", &PetData::IsBuy);
}
