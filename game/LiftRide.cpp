/*
 * Holds the steps that lift rides have in common. A controller asks for the stop nearest its
 * cabin, hands the character to BeginWalkIn, moves it to the returned point and then calls
 * TurnInCabin. The functions keep no ride state of their own; they act on the character, its
 * animator and the camera.
 */
#include "game/LiftRide.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenExt.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/PlayerAnimatorController.h"
#include "game/GameSettings.h"
#include "game/PlayerController.h"
#include "game/ScenePet.h"
#include "game/StickmanController.h"
#include "toolkit/WarnOnce.h"

namespace LiftRide {

float Multiplier() {
    const float m = PlayerController::Multiply();
    return m > 0 ? m : 1.0f;
}

float Speed() {
    const float s = GameSettings::LiftSpeed();
    if (s > 0) return s;
    WarnOnce::Warning("LiftController: lift speed is not above 0; rides use 1");
    return 1.0f;
}

PlayerAnimatorController* Animator() {
    auto* stickman = PlayerController::StickmanController();
    return stickman ? stickman->AnimatorController() : nullptr;
}

int NearestStop(const std::vector<engine::Ptr<engine::Transform>>& stops, engine::Vector3 position) {
    int best = -1;
    float last = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        // An empty entry ends the scan, so stops listed after it are not reached. With stops
        // straight above one another at heights 0, -10 and -20 and a position at -5, the distances
        // are 5, 5 and 15: the tie moves best to 1 and the growth to 15 ends the loop.
        if (!stops[i]) break;
        const float d = engine::Vector3::Distance(position, stops[i]->position());
        if (best >= 0 && d > last) break;
        best = static_cast<int>(i);
        last = d;
    }
    return best;
}

engine::Vector3 BeginWalkIn(PlayerController& player, engine::Vector3 lift) {
    engine::Transform* pt = player.transform();
    if (auto* body = PlayerController::Rigidbody()) body->isKinematic = true;
    PlayerController::SetLiftMovement(true);
    ScenePet::Carry(pt);
    const engine::Vector3 target{lift.x, pt->position().y, lift.z};
    // With the character already at the centre there is no direction to face, so the turn is
    // skipped.
    if ((target - pt->position()).sqrMagnitude() > 1e-8f) pt->LookAt(target);
    if (auto* a = Animator()) {
        a->SetStartRun();
        a->SetSpeedMoveValue(0.5f);
    }
    EventManager::OnTeleportInteractable.Invoke(false);
    return target;
}

engine::TweenHandle TurnInCabin(PlayerController& player, const engine::Ptr<engine::Transform>& cabin) {
    if (auto* a = Animator()) {
        a->SetSpeedMoveValue(0);
        a->SetIdle();
    }
    // The camera rides with the cabin (never under the character, which may be mirrored).
    return engine::TweenExt::DORotate(player.transform(), {0, 180, 0}, 0.15f / Multiplier()).OnComplete([cabin] {
        if (cabin) CameraFollow::SetParent(cabin.get());
    });
}

}  // namespace LiftRide
