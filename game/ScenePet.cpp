/*
 * Finds the pet keeper and hangs its shown pet on a carrier or takes it off; without a world, a
 * keeper or a shown pet nothing happens.
 */
#include "game/ScenePet.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

ScenePet* ScenePet::Find() {
    if (!engine::World::Current()) return nullptr;
    return engine::FindObjectOfType<ScenePet>();
}

void ScenePet::Carry(engine::Transform* carrier) {
    ScenePet* pets = Find();
    engine::Transform* pet = pets ? pets->ActivePetTransform() : nullptr;
    if (!pet) return;
    if (carrier) {
        pet->SetParent(carrier, true);
    } else if (pet->parent()) {
        pet->SetParent(nullptr, true);
    }
}
