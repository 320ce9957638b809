#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/ScenePet.h"
#include "progression/PetType.h"
#include "toolkit/Singleton.h"

class Pet;
class PetsSaver;

// Finds the island's pet objects and tracks the one being shown.
class PetKeeper : public Singleton<PetKeeper>, public ScenePet {
public:
    std::vector<engine::Ptr<::Pet>> _pets;

    void Start() override;

    // The first pet of that kind, or null (logged: the scene lacks it).
    ::Pet* GetPet(PetType type) const;
    // The first equipped pet becomes the active one; unchanged when none is equipped.
    void SetEquipPet();
    // The first pet whose object is active becomes the active one, or none.
    void SetActivePetInShop();
    void SetActivePet(::Pet* pet);
    // SetEquipPet, then every pet that is not equipped is hidden.
    void InitPets();
    // Un-equips every pet but `keep`, hiding each; keeps "at most one equipped".
    void UnequipOthers(const ::Pet* keep);

    ::Pet* ActivePet() const { return _activePet.get(); }
    PetsSaver* GetPetsSaver() const { return _petsSaver.get(); }

    engine::Transform* ActivePetTransform() override;
    void PetToStartPosition() override;

private:
    engine::Ptr<::Pet> _activePet;
    engine::Ptr<PetsSaver> _petsSaver;
};
