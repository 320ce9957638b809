/*
 * Places this object at the player's position plus a fixed offset on each physics step, and leaves
 * it where it stands while no player instance exists.
 */
#include "shell/FogPlayerController.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/PlayerController.h"

ISLE_TYPE(FogPlayerController) {
    type.Base<engine::Behaviour>().Field("offsetFollowPlayer", &FogPlayerController::offsetFollowPlayer);
}

void FogPlayerController::FixedUpdate() {
    if (PlayerController::Instance()) transform()->SetPosition(PlayerController::Position() + offsetFollowPlayer);
}
