/*
 * Carries the character between neighbouring stops of a shaft through a chain of tweens. Update
 * reads the joystick, SelectNextFloor starts the walk to the lift, OnWalkEnd parents the character
 * to the cabin and starts the ride, and Arrive gives control back. isMove stays set from an
 * accepted selection until Arrive or a cancelled scripted move, which keeps Update from starting a
 * second ride.
 */
#include "game/MineLiftController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenExt.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/GamePanel.h"
#include "game/LiftRide.h"
#include "game/PlayerAnimatorController.h"
#include "game/PlayerController.h"
#include "game/ScenePet.h"

ISLE_TYPE(MineLiftController) {
    type.Base<engine::Behaviour>()
        .Field("trigger", &MineLiftController::trigger)
        .Field("changeCameraBase", &MineLiftController::changeCameraBase)
        .Field("floorPoint", &MineLiftController::floorPoint)
        .Field("cabin", &MineLiftController::cabin)
        .Field("liftInvokers", &MineLiftController::liftInvokers);
}

void MineLiftController::Start() {
    if (!cabin) engine::Log::Warning("MineLiftController '" + gameObject()->name() + "': no cabin; the lift stays still");
    if (trigger) trigger->OnPlayer.AddListener(this, [this](engine::Collider* other) { isPlayer = other != nullptr; });
    for (const auto& invoker : liftInvokers)
        if (invoker) invoker->OnPlayer.AddListener(this, [this](engine::Collider*) { JumpToNearestStop(); });
}

// The tweens move the character and the cabin rather than this object, so they are stopped here
// instead of running on without it.
void MineLiftController::OnDestroy() { KillRide(); }

void MineLiftController::KillRide() {
    walk.Kill();
    turn.Kill();
    ride.Kill();
}

int MineLiftController::FindNearestIndexFloor(engine::Vector3 position) const { return LiftRide::NearestStop(floorPoint, position); }

void MineLiftController::JumpToNearestStop() {
    const int index = FindNearestIndexFloor(PlayerController::Position());
    if (!cabin || index < 0) return;
    engine::Vector3 p = cabin->position();
    p.y = floorPoint[index]->position().y;
    cabin->SetPosition(p);
}

void MineLiftController::Update() {
    if (isPlayer && !isMove && std::fabs(GamePanel::GetJoystickVertical()) > 0.5f) SelectNextFloor();
}

bool MineLiftController::SelectNextFloor() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !cabin) return false;
    const int thisIndex = FindNearestIndexFloor(cabin->position());
    if (thisIndex < 0) return false;
    // Up lowers the index: from stop 1 of three, up gives 0 and down gives 2. From stop 0, up
    // gives -1, which is refused before any state changes.
    const int nextIndex = GamePanel::GetJoystickVertical() > 0 ? thisIndex - 1 : thisIndex + 1;
    if (nextIndex < 0 || nextIndex >= static_cast<int>(floorPoint.size()) || !floorPoint[nextIndex]) return false;
    isMove = true;
    // The switch to the mine happens on leaving stop 0, while the switch back to the base waits
    // for Arrive.
    if (changeCameraBase && thisIndex == 0 && nextIndex == 1) GameController::PlayerMine(false);
    engine::Transform* pt = player->transform();
    const engine::Vector3 T = LiftRide::BeginWalkIn(*player, transform()->position());
    KillRide();
    const engine::Ptr<MineLiftController> self(this);
    // The walk covers one unit per second times the multiplier: 4 units at multiplier 2 take 2
    // seconds.
    walk = engine::TweenExt::DOMove(pt, T, (T - pt->position()).magnitude() / LiftRide::Multiplier()).OnComplete([self, thisIndex, nextIndex] {
        if (self) self->OnWalkEnd(thisIndex, nextIndex);
    });
    // A teleport or a respawn ends the ride where it stands; the character's own reset does the rest.
    player->BeginScriptedMove(this, [self] {
        if (!self) return;
        self->KillRide();
        self->isMove = false;
        CameraFollow::SetDefaultParent();
        ScenePet::Carry(nullptr);
    });
    return true;
}

void MineLiftController::OnWalkEnd(int thisIndex, int nextIndex) {
    PlayerController* player = PlayerController::Instance();
    // Going straight to Arrive clears isMove; a bare return would leave it set, and Update would
    // ignore the joystick from then on.
    if (!player || !cabin || !floorPoint[thisIndex] || !floorPoint[nextIndex]) {
        Arrive(thisIndex, nextIndex);
        return;
    }
    engine::Transform* pt = player->transform();
    pt->SetParent(cabin.get(), true);
    const float m = LiftRide::Multiplier();
    const engine::Ptr<MineLiftController> self(this);
    turn = LiftRide::TurnInCabin(*player, cabin);
    // Stops 12 units apart at lift speed 2 and multiplier 1 give 12 / 3 / 2 = 2 seconds.
    const float D = engine::Vector3::Distance(floorPoint[thisIndex]->position(), floorPoint[nextIndex]->position()) / 3.0f;
    ride = engine::TweenExt::DOMoveY(cabin.get(), floorPoint[nextIndex]->position().y, D / LiftRide::Speed() / m)
               .SetEase(engine::Ease::Linear)
               .OnComplete([self, thisIndex, nextIndex] {
                   if (!self) return;
                   // A joystick still held chains into the next ride without Arrive, so the
                   // character is not released in between. At the end of the shaft SelectNextFloor
                   // returns false and Arrive runs.
                   if (std::fabs(GamePanel::GetJoystickVertical()) > 0.5f && self->SelectNextFloor()) return;
                   self->Arrive(thisIndex, nextIndex);
               });
}

void MineLiftController::Arrive(int thisIndex, int nextIndex) {
    EventManager::OnTeleportInteractable.Invoke(true);
    CameraFollow::SetDefaultParent();
    if (changeCameraBase && thisIndex == 1 && nextIndex == 0) GameController::PlayerBase(true);
    isMove = false;
    PlayerController::SetLiftMovement(false);
    ScenePet::Carry(nullptr);
    PlayerController* player = PlayerController::Instance();
    // The lift's own state is already released above, so a missing character cannot leave it
    // locked.
    if (!player) return;
    if (cabin && player->transform()->parent() == cabin.get()) player->transform()->SetParent(nullptr, true);
    if (auto* body = PlayerController::Rigidbody()) body->isKinematic = false;
    player->EndScriptedMove(this);
}
