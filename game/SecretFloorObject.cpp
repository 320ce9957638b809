/*
 * Registers the two template indexes by name, on top of the base behaviour's type.
 */
#include "game/SecretFloorObject.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SecretFloorObject) {
    type.Base<engine::Behaviour>()
        .Field("IndexMaterial", &SecretFloorObject::IndexMaterial)
        .Field("IndexPrefab", &SecretFloorObject::IndexPrefab);
}
