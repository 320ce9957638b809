/*
 * Turns the character's entry into a ladder trigger into a climb down into the mine or up out of
 * it. OnTriggerEnter picks the direction from the climb state and the joystick, stores it in
 * lastVectorMovement and passes the trigger to the character. GetTargetPoint then derives the end
 * of the climb from that stored direction.
 */
#include "game/MainTriggerMine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameController.h"
#include "game/GamePanel.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(MainTriggerMine) {
    type.Base<engine::Behaviour>().Field("exitPoint", &MainTriggerMine::exitPoint).Field("downPoint", &MainTriggerMine::downPoint);
}

engine::Vector3 MainTriggerMine::GetTargetPoint() {
    // A positive direction, climbing out, selects the trigger itself; the initial 0 counts as
    // down.
    if (lastVectorMovement > 0 || !downPoint) return transform()->position();
    return downPoint->position();
}

void MainTriggerMine::Start() {
    if (!downPoint || !exitPoint)
        engine::Log::Warning("MainTriggerMine " + gameObject()->name() + ": no " + (downPoint ? "exitPoint" : "downPoint") +
                             "; the ladder climbs to the trigger itself");
}

void MainTriggerMine::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    // Entry is ignored during the stairs animation, and while this trigger is still on record as
    // the last one.
    if (PlayerController::isAnimStairs() || PlayerController::GetLastTrigger() == this) return;
    if (!PlayerController::Climb() && GameController::GameType() == GameType::Base && GamePanel::GetJoystickVertical() < 0) {
        lastVectorMovement = -1;
        PlayerController::StartMoveToStairs(transform(), -1);
        GameController::PlayerMine(false);
    } else if (PlayerController::Climb()) {
        lastVectorMovement = 1;
        if (exitPoint) PlayerController::StartMoveToStairs(exitPoint.get(), 2);
        GameController::PlayerBase(true);
    }
    PlayerController::OnTriggerStair(this);
}

void MainTriggerMine::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other) && GameController::GameType() == GameType::Base) PlayerController::ResetLastTrigger();
}
