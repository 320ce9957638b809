/*
 * Replaces the opening step: the item is spawned first, then the holder is deactivated at once.
 */
#include "progression/TackedUpObject.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(TackedUpObject) { type.Base<TrolleysController>(); }

void TackedUpObject::OpenChestAnimation() {
    SpawnItem();
    gameObject()->SetActive(false);
}
