/*
 * Spins the pickup each frame and, when its path ends, plays the take-up cue, sets the shared
 * ownership value to true and destroys the object.
 */
#include "game/TeleportStone.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/FeedbackServices.h"
#include "game/InventoryController.h"

ISLE_TYPE(TeleportStone) { type.Base<ChestItem>(); }

void TeleportStone::Update() { RotateItem(); }

void TeleportStone::OnItemPathEnded() {
    Feedback<SoundCues>::Get().Play(SoundCue::ChestItemTakeUp);
    InventoryController::TeleportStone.SetValue(true);
    engine::Object::Destroy(gameObject());
}
