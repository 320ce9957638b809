/*
 * Registers the two panel references so that scene data can fill them by name.
 */
#include "progression/DescriptionPet.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(DescriptionPet) {
    type.Base<engine::Behaviour>()
        .Field("_descriptionWithText", &DescriptionPet::_descriptionWithText)
        .Field("_descriptionWithDragonVideo", &DescriptionPet::_descriptionWithDragonVideo);
}
