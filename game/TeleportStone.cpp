#include "game/TeleportStone.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/InventoryController.h"
#include "shell/GameplaySounds.h"

ISLE_TYPE(TeleportStone) { type.Base<engine::Behaviour>().Method("OnItemPathEnded", &TeleportStone::OnItemPathEnded); }

namespace {
// The pickups' shared turn and flight arrive with the chest pickups; until then the stone stands still.
void RotateItem() {}
}  // namespace

void TeleportStone::Update() { RotateItem(); }

void TeleportStone::OnItemPathEnded() {
    GameplaySounds::OnChestItemTakeUp();
    InventoryController::TeleportStone.SetValue(true);
    engine::Object::Destroy(gameObject());
}
