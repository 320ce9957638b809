/*
 * Announces that the shop opens or closes, and returns the pets to their equipped state after
 * trying on. The reset walks the shop's rows and not the keeper's list, so a pet without a row is
 * left as it is.
 */
#include "progression/PetShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/EventsPetShop.h"
#include "progression/Pet.h"
#include "progression/PetAnimation.h"
#include "progression/PetKeeper.h"
#include "progression/PetShopController.h"
#include "progression/PetShopModel.h"

ISLE_TYPE(PetShopPanel) {
    type.Base<engine::Behaviour>()
        .Field("_petShopBtn", &PetShopPanel::_petShopBtn)
        .Field("_pets", &PetShopPanel::_pets)
        .Method("OnOpenShop", &PetShopPanel::OnOpenShop)
        .Method("ResetTryOnPets", &PetShopPanel::ResetTryOnPets);
}

void PetShopPanel::OnOpenShop(bool open) {
    // Set before the event, so a listener that reads IsOpenPanel sees the new state.
    IsOpenPanel = open;
    EventsPetShop::CallOnOpenPanelShop(open);
}

void PetShopPanel::ResetTryOnPets() {
    PetKeeper* keeper = PetKeeper::Instance();
    for (const auto& row : _pets) {
        const PetShopModel* model = row ? row->Model() : nullptr;
        Pet* pet = model ? model->Pet() : nullptr;
        // A model fills in its pet when its row is enabled; for a row not shown yet the keeper is
        // asked by kind.
        if (!pet && keeper && model) pet = keeper->GetPet(model->_petType);
        if (!pet) continue;
        if (!pet->IsEquip) {
            pet->gameObject()->SetActive(false);
            continue;
        }
        if (keeper) keeper->SetActivePet(pet);
        pet->gameObject()->SetActive(true);
        if (PetAnimation* animation = pet->Animation()) animation->MoveAnim();
    }
}
