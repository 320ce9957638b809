#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "progression/PetType.h"

class Pet;
class PetKeeper;

// A pet shop row's pet: its kind, and the keeper and pet looked up whenever the row shows.
class PetShopModel : public engine::Behaviour {
public:
    ::PetType _petType = ::PetType::Orange;

    void OnEnable() override;

    ::PetKeeper* PetKeeper() const { return _petKeeper.get(); }
    ::Pet* Pet() const { return _pet.get(); }

private:
    engine::Ptr<::PetKeeper> _petKeeper;
    engine::Ptr<::Pet> _pet;
};
