/*
 * Reacts only to colliders that pass the player test. It reports PlayerBase(false), ends the
 * scripted move, sets the idle pose and moves the character to the world origin.
 */
#include "game/TriggerTeleported.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "game/LiftController.h"
#include "game/PlayerAnimatorController.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(TriggerTeleported) { type.Base<engine::Behaviour>(); }

void TriggerTeleported::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    GameController::PlayerBase(false);
    PlayerController* player = PlayerController::Instance();
    if (player) {
        // A teleport ends any scripted move, so no ride or climb carries on from the base.
        player->CancelScriptedMove();
        if (PlayerAnimatorController* a = player->Animator()) a->SetIdle();
        player->transform()->SetPosition(engine::Vector3::zero());
    }
    // Comes after the character has been moved, and runs even when there is no player instance.
    if (LiftController::IsHaveLift()) LiftController::FindSelectLiftFloor();
}
