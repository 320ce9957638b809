/*
 * Runs a one-time opening: a trigger contact calls Open, which sets the used flag and starts the
 * subclass's animation. SpawnItem produces the pickup through InstantiateItem, with ChooseReward
 * picking the template. That choice depends on the inventory and settings as well as on the
 * openable's own item.
 */
#include "progression/OpenableLevelEnvironment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/ABSettings.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/MinerGround.h"
#include "progression/BoosterObjects.h"
#include "progression/ChestItem.h"
#include "progression/DescriptionPet.h"
#include "progression/DoubleGemBonusItem.h"

ISLE_TYPE(OpenableLevelEnvironment) {
    type.Base<engine::Behaviour>()
        .Field("prefabItem", &OpenableLevelEnvironment::prefabItem)
        .Field("isUsedChest", &OpenableLevelEnvironment::isUsedChest);
}

namespace {
constexpr int kIgnoreRaycastLayer = 2;

// Takes the panel getter to call as a member pointer; a missing singleton or panel is skipped.
void ShowDescription(engine::GameObject* (DescriptionPet::*panel)() const) {
    const DescriptionPet* descriptions = DescriptionPet::Instance();
    if (engine::GameObject* shown = descriptions ? (descriptions->*panel)() : nullptr) shown->SetActive(true);
}

engine::GameObject* ObjectOf(ChestItem* item) { return item ? item->gameObject() : nullptr; }
}  // namespace

void OpenableLevelEnvironment::Start() {
    // A flag already set when Start runs, as from a saved level, hides the object.
    if (isUsedChest) gameObject()->SetActive(false);
}

void OpenableLevelEnvironment::OnTriggerEnter(engine::Collider* other) {
    if (!isUsedChest && other && other->GetComponent<GroundDetector>()) Open();
}

void OpenableLevelEnvironment::Open() {
    // Set before the animation starts, so that a further contact is refused while it plays.
    isUsedChest = true;
    gameObject()->SetLayer(kIgnoreRaycastLayer);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    OpenChestAnimation();
}

void OpenableLevelEnvironment::SpawnItem() { InstantiateItem(); }

engine::GameObject* OpenableLevelEnvironment::ChooseReward(ChestItem* own) {
    // The order of the checks is the priority: pet, teleport stone, double gems, then the own
    // item. With the pet and the stone owned, double gems switched on and not yet opened, the
    // double gems template is returned.
    if (!InventoryController::Pet.Value() && ABSettings::IsPet()) {
        if (ABSettings::IsDescriptionPetWithText()) ShowDescription(&DescriptionPet::DescriptionWithText);
        if (ABSettings::IsDescriptionDragonPetWithVideo()) ShowDescription(&DescriptionPet::DescriptionWithDragonVideo);
        return GameSettings::Pet();
    }
    if (!InventoryController::TeleportStone.Value()) return GameSettings::Teleport();
    if (ABSettings::IsDoubleGems() && !InventoryController::OpenDoubleGem.Value()) return GameSettings::DoubleGems();
    if (ABSettings::IsDoubleGems()) return ObjectOf(own);
    // Reached only with double gems switched off, so an own item of that kind is swapped for a
    // random booster. A null own fails the cast and comes back as null from the last line.
    if (dynamic_cast<DoubleGemBonusItem*>(own)) return ObjectOf(BoosterObjects::GetRandomItem());
    return ObjectOf(own);
}

ChestItem* OpenableLevelEnvironment::InstantiateItem() {
    engine::GameObject* chosen = ChooseReward(prefabItem.get());
    if (!chosen) {
        engine::Log::Warning("OpenableLevelEnvironment: no pickup template for " + gameObject()->name());
        return nullptr;
    }
    // Takes the openable's position but not its rotation.
    engine::GameObject* spawned = engine::Instantiate(chosen, transform()->position(), engine::Quaternion::identity());
    // An object spawned without a ChestItem stays in the scene, and the caller gets null.
    ChestItem* item = spawned ? spawned->GetComponent<ChestItem>() : nullptr;
    if (item) item->StartMoveObject(false);
    return item;
}
