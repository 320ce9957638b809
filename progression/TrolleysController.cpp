/*
 * Opens the trolley when the player enters its trigger, unless isUsedChest is set, and sends its
 * pickup off.
 */
#include "progression/TrolleysController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PlayerTag.h"
#include "progression/ChestItem.h"

ISLE_TYPE(TrolleysController) { type.Base<OpenableLevelEnvironment>(); }

void TrolleysController::OnTriggerEnter(engine::Collider* other) {
    if (!isUsedChest && IsPlayer(other)) Open();
}

void TrolleysController::OpenChestAnimation() { SpawnItem(); }

void TrolleysController::SpawnItem() {
    if (!prefabItem) return;
    // Detached before it starts moving, so the pickup's motion no longer follows the trolley's
    // transform.
    prefabItem->transform()->SetParent(nullptr, true);
    prefabItem->StartMoveObject(true);
}
