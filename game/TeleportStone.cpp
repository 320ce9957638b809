#include "game/TeleportStone.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/InventoryController.h"
#include "shell/GameplaySounds.h"

ISLE_TYPE(TeleportStone) { type.Base<ChestItem>(); }

void TeleportStone::Update() { RotateItem(); }

void TeleportStone::OnItemPathEnded() {
    GameplaySounds::OnChestItemTakeUp();
    InventoryController::TeleportStone.SetValue(true);
    engine::Object::Destroy(gameObject());
}
