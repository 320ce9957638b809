/*
 * Shows and hides the tutorial mask by switching its own object, and decides at the start whether
 * the pet shop's button stays visible. The mask hides itself in Start; PetChest brings it back
 * through ActivateTutorial once the pet is out.
 */
#include "progression/PetShopTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/InventoryController.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(PetShopTutorial) {
    type.Base<engine::Behaviour>()
        .Field("_petShopBtn", &PetShopTutorial::_petShopBtn)
        .Method("ActivateTutorial", &PetShopTutorial::ActivateTutorial)
        .Method("EnablePetShopBtn", &PetShopTutorial::EnablePetShopBtn)
        .Method("StateMask", &PetShopTutorial::StateMask);
}

void PetShopTutorial::Start() {
    // Found now, while the mask is shown: the chest asks for it once the mask is hidden.
    Instance();
    // One failed condition is enough to hide the button: at indexLevel 0 it goes even when a pet
    // is owned.
    if (_petShopBtn && (SaveDataManager::GetSaveGameData().indexLevel <= 0 || !InventoryController::Pet.Value() ||
                        !ABSettings::IsHaveShopPet()))
        _petShopBtn->gameObject()->SetActive(false);
    StateMask(false);
}

void PetShopTutorial::ActivateTutorial() { StateMask(true); }

void PetShopTutorial::EnablePetShopBtn() {
    if (_petShopBtn) _petShopBtn->gameObject()->SetActive(true);
}

void PetShopTutorial::StateMask(bool state) { gameObject()->SetActive(state); }
