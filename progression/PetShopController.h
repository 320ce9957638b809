#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

class Pet;
class PetKeeper;
class PetShopModel;
class PetShopView;

// A pet shop row's actions: buy, equip and try on its pet.
class PetShopController : public engine::Behaviour {
public:
    engine::Ptr<PetShopView> _petShopView;

    void Start() override;

    void Buy();
    void Equip();
    void TryOn();

    PetShopModel* Model() const { return _petShopModel.get(); }

private:
    // The row's pet and keeper; false (logged) when the scene lacks either.
    bool Find(Pet*& pet, PetKeeper*& keeper);

    engine::Ptr<PetShopModel> _petShopModel;
};
