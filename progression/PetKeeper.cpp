/*
 * Searches the scene's pet list by kind, by equipped flag or by active object, and remembers the
 * pet now shown. The active pet and the equipped pet can differ, since trying one on in the shop
 * changes only the active one. Empty list entries are skipped.
 */
#include "progression/PetKeeper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"
#include "progression/PetMovement.h"
#include "progression/PetsSaver.h"

ISLE_TYPE(PetKeeper) {
    type.Base<engine::Behaviour>()
        .Field("_pets", &PetKeeper::_pets)
        .Method("SetEquipPet", &PetKeeper::SetEquipPet)
        .Method("InitPets", &PetKeeper::InitPets);
}

void PetKeeper::Start() {
    _petsSaver = GetComponent<PetsSaver>();
    // PetsSaver loads the equipped flags in its Awake, so they are in place when this search runs.
    SetEquipPet();
}

::Pet* PetKeeper::GetPet(PetType type) const {
    for (const auto& pet : _pets)
        if (pet && pet->Config() && pet->Config()->PetType() == type) return pet.get();
    engine::Log::Warning("PetKeeper: the scene has no pet of kind " + std::to_string(static_cast<int>(type)));
    return nullptr;
}

void PetKeeper::SetEquipPet() {
    for (const auto& pet : _pets)
        if (pet && pet->IsEquip) {
            _activePet = pet;
            return;
        }
}

void PetKeeper::SetActivePetInShop() {
    _activePet = nullptr;
    for (const auto& pet : _pets)
        if (pet && pet->gameObject()->activeSelf()) {
            _activePet = pet;
            return;
        }
}

void PetKeeper::SetActivePet(::Pet* pet) { _activePet = pet; }

void PetKeeper::InitPets() {
    SetEquipPet();
    // This only hides: the equipped pet's object is not switched on here.
    for (const auto& pet : _pets)
        if (pet && !pet->IsEquip) pet->gameObject()->SetActive(false);
}

void PetKeeper::UnequipOthers(const ::Pet* keep) {
    for (const auto& pet : _pets) {
        // The kept pet's own flag and visibility are left for the caller to set. With a null
        // `keep` no pet stays equipped.
        if (!pet || pet.get() == keep) continue;
        pet->IsEquip = false;
        pet->gameObject()->SetActive(false);
    }
}

engine::Transform* PetKeeper::ActivePetTransform() {
    return _activePet && _activePet->gameObject()->activeInHierarchy() ? _activePet->transform() : nullptr;
}

void PetKeeper::PetToStartPosition() {
    if (engine::Transform* pet = ActivePetTransform())
        if (PetMovement* movement = _activePet->Movement()) pet->SetPosition(movement->StartPos);
}
