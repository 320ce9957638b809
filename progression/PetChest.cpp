/*
 * Releases the Orange pet when the chest's reward starts to move. StartMoveObject makes it the one
 * equipped pet, places it, saves, and hands over to the SpawnPet coroutine, which runs the show-up
 * in timed steps and then hides the chest item. Flags on the pet's movement carry the state
 * between the two: steering is off until the spawn wait is over, and the spawn flag stays set
 * until the growth wait is over too.
 */
#include "progression/PetChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/EventsJsonSaver.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "progression/Pet.h"
#include "progression/PetAnimation.h"
#include "progression/PetKeeper.h"
#include "progression/PetMovement.h"
#include "progression/PetShopTutorial.h"

ISLE_TYPE(PetChest) { type.Base<ChestItem>(); }

void PetChest::StartMoveObject(bool /*moveImmediately*/) {
    PetKeeper* keeper = PetKeeper::Instance();
    Pet* pet = keeper ? keeper->GetPet(PetType::Orange) : nullptr;
    if (!pet) {
        engine::Log::Error("PetChest: no Orange pet in the scene to release");
        gameObject()->SetActive(false);
        return;
    }
    _pet = pet;
    Feedback<SoundCues>::Get().Play(SoundCue::ChestItemTakeUp);
    InventoryController::Pet.SetValue(true);
    // The first pet is the only one equipped, whatever the pets file said before.
    keeper->UnequipOthers(pet);
    keeper->SetActivePet(pet);
    pet->IsEquip = true;
    pet->IsBuy = true;
    pet->gameObject()->SetActive(true);
    PetMovement* movement = pet->Movement();
    if (movement) movement->IsActiveMovement = false;
    // Placed before the item itself is lowered by one unit below, so the offset counts from the
    // item's old place: from (2, 0, 5) the pet appears at about (2, 1, 4.67).
    pet->transform()->SetPosition(transform()->position() + engine::Vector3{0, 1, -1.0f / 3.0f});
    if (movement) {
        movement->IsMineMove = GameController::GameType() == GameType::Mine;
        movement->IsStartSpawnMovement = true;
    }
    transform()->SetPosition(transform()->position() - engine::Vector3::up());
    // Raised after the pet's flags are set, because PetsSaver answers this event by writing them
    // to the pets file.
    EventsJsonSaver::CallOnSave();
    StartCoroutine(SpawnPet());
}

engine::Routine PetChest::SpawnPet() {
    const engine::Ptr<Pet> pet = _pet;
    if (!pet) co_return;
    PetMovement* movement = pet->Movement();
    if (movement && movement->Model) movement->Model->SetLocalScale(engine::Vector3::one() * 2.0f);
    if (PetAnimation* animation = pet->Animation()) animation->SpawnAnim();
    co_await engine::WaitForSeconds{kSpawnSeconds};
    // The pet can be destroyed during a wait, so it is checked, and its movement fetched again,
    // after each one.
    if (!pet) co_return;
    movement = pet->Movement();
    if (movement && movement->Model) movement->Model->SetLocalScale(engine::Vector3::one() * 3.0f);
    if (movement) movement->IsActiveMovement = true;
    if (PetAnimation* animation = pet->Animation()) animation->MoveAnim();
    co_await engine::WaitForSeconds{kGrowSeconds};
    if (!pet) co_return;
    if (PetMovement* m = pet->Movement()) m->IsStartSpawnMovement = false;
    if (ABSettings::IsHaveShopPet())
        if (PetShopTutorial* tutorial = PetShopTutorial::Instance()) tutorial->ActivateTutorial();
    gameObject()->SetActive(false);
}

void PetChest::OnItemPathEnded() { InventoryController::Pet.SetValue(true); }
