/*
 * Looks up the row's keeper and pet anew on each enable; without a keeper the pet is null too.
 */
#include "progression/PetShopModel.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/Pet.h"
#include "progression/PetKeeper.h"

ISLE_TYPE(PetShopModel) { type.Base<engine::Behaviour>().Field("_petType", &PetShopModel::_petType); }

void PetShopModel::OnEnable() {
    _petKeeper = ::PetKeeper::Instance();
    _pet = _petKeeper ? _petKeeper->GetPet(_petType) : nullptr;
}
