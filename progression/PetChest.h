#pragma once
#include "engine/core/Ptr.h"
#include "engine/routines/Routine.h"
#include "progression/ChestItem.h"

class Pet;

// The first pet's chest: a chest's reward that releases the Orange pet, equipped, at the chest.
class PetChest : public ChestItem {
public:
    static constexpr float kSpawnSeconds = 2.3f;
    static constexpr float kGrowSeconds = 0.4f;

    void StartMoveObject(bool moveImmediately) override;
    void OnItemPathEnded() override;

    Pet* ReleasedPet() const { return _pet.get(); }

private:
    engine::Routine SpawnPet();

    engine::Ptr<Pet> _pet;
};
