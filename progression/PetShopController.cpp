/*
 * Carries out a shop row's buy, equip and try-on actions on the pet its model points to. Each
 * action gets the pet and the keeper through Find and stops if that fails. Buying and equipping
 * change the pet's flags, raise the shop events so that the rows redraw, and save. Trying on
 * changes only which pet is shown, so it neither redraws nor saves.
 */
#include "progression/PetShopController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "progression/EventsPetShop.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"
#include "progression/PetKeeper.h"
#include "progression/PetMovement.h"
#include "progression/PetShopModel.h"
#include "progression/PetShopView.h"
#include "progression/PetsSaver.h"

ISLE_TYPE(PetShopController) {
    type.Base<engine::Behaviour>()
        .Field("_petShopView", &PetShopController::_petShopView)
        .Method("Buy", &PetShopController::Buy)
        .Method("Equip", &PetShopController::Equip)
        .Method("TryOn", &PetShopController::TryOn);
}

namespace {
void SavePets(PetKeeper* keeper) {
    if (PetsSaver* saver = keeper ? keeper->GetPetsSaver() : nullptr) saver->SavePets();
}
}  // namespace

void PetShopController::Start() { _petShopModel = GetComponent<PetShopModel>(); }

bool PetShopController::Find(Pet*& pet, PetKeeper*& keeper) {
    // Looked up here as well, in case an action comes before Start has run.
    if (!_petShopModel) _petShopModel = GetComponent<PetShopModel>();
    pet = _petShopModel ? _petShopModel->Pet() : nullptr;
    keeper = _petShopModel ? _petShopModel->PetKeeper() : nullptr;
    if (pet && keeper && pet->Config()) return true;
    engine::Log::Warning("PetShopController: " + gameObject()->name() + " has no pet in the scene");
    return false;
}

void PetShopController::Buy() {
    Pet* pet = nullptr;
    PetKeeper* keeper = nullptr;
    if (!Find(pet, keeper)) return;
    const double cost = pet->Config()->Cost();
    // With money of 100 a pet priced 100 is bought and leaves 0; one priced 101 is refused without
    // a log line.
    if (InventoryController::Money.Value() < cost) return;
    InventoryController::Money.SetValue(InventoryController::Money.Value() - cost);
    InventoryController::Money.InvokeUpdate();
    // Set before the events and the save, since the rows and the saver both read this flag.
    pet->IsBuy = true;
    EventsPetShop::CallOnUpdateCostText();
    EventsPetShop::CallOnUpdateButtons();
    SavePets(keeper);
}

void PetShopController::Equip() {
    Pet* pet = nullptr;
    PetKeeper* keeper = nullptr;
    if (!Find(pet, keeper)) return;
    if (!pet->IsBuy) {
        engine::Log::Warning("PetShopController: " + pet->gameObject()->name() + " is not owned; not equipped");
        return;
    }
    // Example: Red is equipped and Blue is tried on, so only Blue is visible. Blue is found by its
    // active object and hidden, then Red is found by its flag and unequipped. The row's pet is
    // switched on afterwards, so it may be either of the two.
    if (keeper->ActivePet()) {
        // The pet tried on (if any) and the one equipped before are both put away.
        keeper->SetActivePetInShop();
        if (Pet* shown = keeper->ActivePet()) shown->gameObject()->SetActive(false);
        keeper->SetEquipPet();
        // SetEquipPet leaves the active pet unchanged when none is equipped, so the flag has to be
        // tested here.
        if (Pet* equipped = keeper->ActivePet(); equipped && equipped->IsEquip) {
            equipped->IsEquip = false;
            equipped->gameObject()->SetActive(false);
        }
    }
    pet->IsEquip = true;
    pet->gameObject()->SetActive(true);
    if (PetMovement* movement = pet->Movement()) movement->IsMineMove = GameController::GameType() == GameType::Mine;
    keeper->SetActivePet(pet);
    EventsPetShop::CallOnUpdateButtons();
    SavePets(keeper);
}

void PetShopController::TryOn() {
    Pet* pet = nullptr;
    PetKeeper* keeper = nullptr;
    if (!Find(pet, keeper)) return;
    // Hiding comes before showing, so a pet that is already the active one still ends up visible.
    // IsEquip is not touched; PetShopPanel::ResetTryOnPets relies on it to bring the equipped pet
    // back.
    if (Pet* shown = keeper->ActivePet()) shown->gameObject()->SetActive(false);
    pet->gameObject()->SetActive(true);
    keeper->SetActivePet(pet);
}
