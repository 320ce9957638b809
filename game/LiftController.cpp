/*
 * Carries the player between floors in lift cabins and keeps track of which floors are open.
 * Cabins register in the shared list instances, and the static methods act on the lifts in it. A
 * ride starts in Update once the player is inside: SelectNextFloor walks the player in, OnWalkEnd
 * moves the cabin, and CompleteLiftMovement hands control back unless the held stick chains
 * another ride. The tweens and delayed calls of a ride are kept in movementLift and rideCalls, so
 * KillRide can end it at any stage.
 */
#include "game/LiftController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/CameraFollow.h"
#include "game/CameraTriggers.h"
#include "game/EventManager.h"
#include "game/EventsPet.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GamePanel.h"
#include "game/LiftRide.h"
#include "game/PlayerAnimatorController.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"
#include "game/ScenePet.h"

ISLE_TYPE(LiftController) {
    type.Base<engine::Behaviour>()
        .Field("floorPoint", &LiftController::floorPoint)
        .Field("particles", &LiftController::particles)
        .Field("visualBlockFloor", &LiftController::visualBlockFloor)
        .Field("offsetFloor", &LiftController::offsetFloor);
}
ISLE_TYPE(FloorOpenTrigger) { type.Base<engine::Behaviour>().Field("floorNumberOpen", &FloorOpenTrigger::floorNumberOpen); }
ISLE_TYPE(LiftInvoker) { type.Base<engine::Behaviour>(); }

namespace {

void PlayLiftSound(bool enter) {
    if (enter)
        Feedback<SoundCues>::Get().Play(SoundCue::LiftEnter);
    else
        Feedback<SoundCues>::Get().Play(SoundCue::LiftExit);
}
}  // namespace

// A lift is listed once at most; a second entry would make OpenNewFloor count each of its floors
// twice.
void LiftController::InitializeLifts() {
    if (std::find(instances.begin(), instances.end(), engine::Ptr<LiftController>(this)) == instances.end()) instances.emplace_back(this);
}

void LiftController::OnDestroy() {
    KillRide();
    // Entries whose lift is already gone are swept out along with this one.
    std::erase_if(instances, [this](const engine::Ptr<LiftController>& l) { return !l || l.get() == this; });
}

void LiftController::ClearLifts() { instances.clear(); }

void LiftController::ArrayLift(const WorkWithLift& work) {
    // The loop runs over a copy, so work that changes instances does not invalidate it.
    const auto snapshot = instances;
    for (const auto& lift : snapshot)
        if (lift) work(*lift);
}

void LiftController::OpenNewFloor() {
    const int g = counterOpenFloor;
    ArrayLift([g](LiftController& lift) { lift.OpenFloor(g); });
    // The counter rises only after the lifts were told, because OpenFloor reads it for its mesh.
    // Opening global floor 1 shows mesh 0; floor 0 asks for mesh -1, which SetNewLevel ignores.
    ++counterOpenFloor;
}

void LiftController::OpenFloor(int indexFloor) {
    // Global floor 6 is stop 2 for a lift with offset 4. Lifts whose stops do not include the
    // floor ignore the call.
    const int local = indexFloor - offsetFloor;
    if (local < 0 || local >= CountFloors()) return;
    opensFloor.push_back(local);
    if (visualBlockFloor) visualBlockFloor->SetNewLevel(counterOpenFloor - 1);
    ++counterFloors;
}

// One stop of each lift with open stops is not counted: lifts with 4 and 2 open stops give 6 - 2 =
// 4.
int LiftController::CounterOpensFloor() {
    int sum = 0, count = 0;
    for (const auto& lift : instances)
        if (lift && lift->counterFloors > 0) {
            sum += lift->counterFloors;
            ++count;
        }
    return sum - count;
}

bool LiftController::Levels() {
    return std::any_of(instances.begin(), instances.end(), [](const auto& l) { return l && l->Level(); });
}

bool LiftController::IsHaveLift() {
    return std::any_of(instances.begin(), instances.end(), [](const auto& l) { return static_cast<bool>(l); });
}

bool LiftController::IsActiveMovement() {
    return std::any_of(instances.begin(), instances.end(), [](const auto& l) { return l && l->IsActiveLiftMovement(); });
}

// Reports where the first moving lift is taking the player: the cabin during the walk in, the next
// stop during the ride. With no ride the position is set to zero and the result is false.
bool LiftController::CompleteMovement(engine::Vector3& position) {
    for (const auto& lift : instances)
        if (lift && lift->IsActiveLiftMovement()) {
            position = lift->currentPointMovement;
            return true;
        }
    position = engine::Vector3::zero();
    return false;
}

void LiftController::ContinueTween() {
    // A teleport ends every ride outright: the walk, the ride and its pending calls, so nothing moves
    // the cabin or the character afterwards.
    ArrayLift([](LiftController& lift) {
        lift.KillRide();
        // The arguments describe a ride from stop 1 up to stop 0, so the lift with offset 0 runs
        // its arrival steps for the top.
        lift.CompleteLiftMovement(1, 0);
    });
}

void LiftController::FindSelectLiftFloor() {
    const engine::Vector3 p = PlayerController::Position();
    ArrayLift([p](LiftController& lift) { lift.JumpTo(lift.FindNearestIndexFloor(p)); });
}

void LiftController::FindSelectLiftFloor(int index) {
    ArrayLift([index](LiftController& lift) { lift.JumpTo(index); });
}

// Changes only the cabin's height, at once. Indexes outside this lift's stops are ignored, which
// lets FindSelectLiftFloor pass one index to lifts of different length.
void LiftController::JumpTo(int index) {
    if (index < 0 || index >= CountFloors() || !floorPoint[index]) return;
    engine::Vector3 p = transform()->position();
    p.y = floorPoint[index]->position().y;
    transform()->SetPosition(p);
}

int LiftController::FindNearestIndexFloor(engine::Vector3 position) const { return LiftRide::NearestStop(floorPoint, position); }

void LiftController::KillRide() {
    movementLift.Kill();
    for (const auto& t : rideCalls) t.Kill();
    rideCalls.clear();
}

void LiftController::Update() {
    if (!isPlayer || movementLift.IsActive()) return;
    const int thisIndex = FindNearestIndexFloor(transform()->position());
    const float v = GamePanel::GetJoystickVertical();
    // A ride normally needs the stick beyond 0.75. At the top stop of the lift with offset 0 it
    // also starts on a slight push down, or with no push at all unless isFirstFloor is set; that
    // flag keeps a player who has just come up from being taken down again.
    if (std::fabs(v) > 0.75f || (thisIndex == 0 && offsetFloor == 0 && (!isFirstFloor || v < 0))) SelectNextFloor(thisIndex);
}

// Returns false before changing anything when the next stop is absent or not open, so callers can
// treat the ride as not started.
bool LiftController::SelectNextFloor(int thisIndex) {
    PlayerController* player = PlayerController::Instance();
    if (!player || thisIndex < 0) return false;
    const float v = GamePanel::GetJoystickVertical();
    // Stops are numbered from the top down: from stop 2, stick up leads to stop 1 and stick down
    // to stop 3.
    const int nextIndex = v > 0 ? thisIndex - 1 : thisIndex + 1;
    if (nextIndex < 0 || nextIndex >= CountFloors() || !floorPoint[nextIndex] || !floorPoint[thisIndex] ||
        std::find(opensFloor.begin(), opensFloor.end(), nextIndex) == opensFloor.end())
        return false;
    // Only the lift with offset 0 crosses between base and mine, on the way between its stops 0
    // and 1.
    if (offsetFloor == 0) {
        if (thisIndex == 0 && nextIndex == 1) {
            GameController::PlayerMine(false);
            FlashLightEvents::CallOnActiveFlashLightCharacter(true);
        } else if (thisIndex == 1 && nextIndex == 0) {
            // With the new camera the base mode is set on leaving stop 1; otherwise
            // CompleteLiftMovement sets it on arrival.
            if (ABSettings::IsNewCameraInLift()) {
                GameController::PlayerBase(true);
                FlashLightEvents::CallOnActiveFlashLightCharacter(false);
                CameraFollow::ChangeTypeCamera(true);
            }
            GameController::ChangeBaseCamera();
        }
    }
    TellQuestDeed(QuestSlot::Simple, TypeQuest::GetDownMine);
    engine::Log::Info("Индекс следующего этажа " + std::to_string(nextIndex));
    engine::Log::Info("Всего этажей " + std::to_string(CountFloors() - 1));
    if (nextIndex == CountFloors() - 1) TellQuestDeed(QuestSlot::Heavy, TypeQuest::MoveToLastFloor);

    engine::Transform* pt = player->transform();
    const engine::Vector3 T = LiftRide::BeginWalkIn(*player, transform()->position());
    currentPointMovement = T;
    // Ends what is left of the previous ride before new tweens are stored, which matters when
    // rides are chained.
    KillRide();
    const float fast = ABSettings::IsFastLiftAnimation() ? 0.25f : 1.0f;
    const engine::Ptr<LiftController> self(this);
    // Walk time grows with distance: 2 units at multiplier 1 take 2, or 0.5 with the fast
    // animation. The callback tests self because the lift may be gone by then.
    movementLift = engine::TweenExt::DOMove(pt, T, (T - pt->position()).magnitude() / LiftRide::Multiplier() * fast).OnComplete([self, thisIndex, nextIndex] {
        if (self) self->OnWalkEnd(thisIndex, nextIndex);
    });
    // Hands over a cleanup that stops the ride and resets the camera and the pet; EndScriptedMove
    // in CompleteLiftMovement is the regular end.
    player->BeginScriptedMove(this, [self] {
        if (!self) return;
        self->KillRide();
        CameraFollow::SetDefaultParent();
        ScenePet::Carry(nullptr);
    });
    return true;
}

void LiftController::OnWalkEnd(int thisIndex, int nextIndex) {
    PlayerController* player = PlayerController::Instance();
    // The player and both stops are checked again, since time has passed since SelectNextFloor.
    if (!player || !floorPoint[thisIndex] || !floorPoint[nextIndex]) return;
    engine::Transform* pt = player->transform();
    const float m = LiftRide::Multiplier();
    const engine::Ptr<LiftController> self(this);
    rideCalls.push_back(LiftRide::TurnInCabin(*player, engine::Ptr<engine::Transform>(transform())));
    // A third of the stop distance sets all timings: stops 9 apart give D = 3, so at multiplier 1
    // the particles start at 1.2, and at speed 1 the ride takes 3.
    const float D = engine::Vector3::Distance(floorPoint[thisIndex]->position(), floorPoint[nextIndex]->position()) / 3.0f;
    rideCalls.push_back(engine::Tween::DelayedCall(0.4f * D / m, [self] {
        if (!self) return;
        for (const auto& p : self->particles)
            if (p) {
                // The scale has to be restored because the end of the previous ride shrank it to
                // 0.
                p->SetLocalScale(engine::Vector3::one());
                p->gameObject()->SetActive(true);
            }
    }));
    PlayLiftSound(true);
    EventsPet::CallOnUpdateInElevator(true);
    GameController::CallOnUpdateStateMarkets(true);
    // From here a save taken during the ride records the destination stop.
    currentPointMovement = floorPoint[nextIndex]->position();
    movementLift = engine::TweenExt::DOMoveY(transform(), floorPoint[nextIndex]->position().y, D / LiftRide::Speed() / m)
                       .SetEase(engine::Ease::Linear)
                       .OnComplete([self, thisIndex, nextIndex] {
                           if (!self) return;
                           // A stick held beyond 0.5 carries on to the following stop, and the
                           // finishing steps wait for the last one. If no further stop can be
                           // reached, the ride ends here.
                           if (std::fabs(GamePanel::GetJoystickVertical()) > 0.5f && self->SelectNextFloor(nextIndex)) return;
                           self->CompleteLiftMovement(thisIndex, nextIndex);
                       });
    // As a child of the cabin the player moves with its tween.
    pt->SetParent(transform(), true);
}

void LiftController::CompleteLiftMovement(int thisIndex, int nextIndex) {
    EventManager::OnTeleportInteractable.Invoke(true);
    CameraFollow::SetDefaultParent();
    PlayLiftSound(false);
    for (const auto& p : particles) {
        if (!p) continue;
        const engine::Ptr<engine::Transform> particle(p);
        // The particle object is switched off only after it has shrunk for half a second.
        engine::TweenExt::DOScale(p.get(), 0.0f, 0.5f).OnComplete([particle] {
            if (particle) particle->gameObject()->SetActive(false);
        });
    }
    if (offsetFloor == 0 && thisIndex == 1 && nextIndex == 0) {
        if (!ABSettings::IsNewCameraInLift()) {
            GameController::PlayerBase(true);
            CameraFollow::ChangeTypeCamera(true);
        }
        engine::Log::Info("#STAIRS set true");
        // Makes Update wait for a downward push at the top; OnTriggerExit clears it after the
        // player leaves.
        isFirstFloor = true;
    } else if (offsetFloor == 0 && thisIndex == 0 && nextIndex == 1) {
        GameController::CallOnUpdateStateMarkets(false);
    }
    PlayerController::SetLiftMovement(false);
    EventsPet::CallOnUpdateInElevator(false);
    ScenePet::Carry(nullptr);
    PlayerController* player = PlayerController::Instance();
    if (playerRB && player) {
        // The player is detached only when still a child of this cabin, so another parent set
        // meanwhile is kept.
        if (player->transform()->parent() == transform()) player->transform()->SetParent(nullptr, true);
        playerRB->isKinematic = false;
    }
    if (player) player->EndScriptedMove(this);
}

void LiftController::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    // Coming back within a second cancels the pending reset, and isFirstFloor keeps its value.
    delaySetOff.Kill();
    isPlayer = true;
    playerRB = other->attachedRigidbody();
    if (PlayerController* player = PlayerController::Instance()) player->InLift = true;
}

void LiftController::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    engine::Rigidbody* body = other->attachedRigidbody();
    // Only a body that is not kinematic starts the one-second reset, so an exit during a kinematic
    // move leaves isFirstFloor alone.
    if (body && !body->isKinematic) {
        const engine::Ptr<LiftController> self(this);
        delaySetOff = engine::Tween::DelayedCall(1.0f, [self] {
            if (!self) return;
            self->isFirstFloor = false;
            engine::Log::Info("#STAIRS Exit");
        });
    }
    if (PlayerController* player = PlayerController::Instance()) player->InLift = false;
    isPlayer = false;
    playerRB = nullptr;
}

void FloorOpenTrigger::OnTriggerEnter(engine::Collider* other) {
    // Floors open strictly in turn: with 3 counted only the trigger for floor 4 reacts, and once
    // it has opened its floor the same trigger no longer matches.
    if (!IsPlayer(other) || floorNumberOpen != LiftController::CounterOpensFloor() + 1) return;
    const int open = LiftController::CounterOpensFloor();
    LiftController::OpenNewFloor();
    // A floor that opened counts like a bought one, so the save keeps it open.
    if (LiftController::CounterOpensFloor() > open) GameController::GameFloorLevel += 1;
    engine::Log::Info(std::to_string(LiftController::CounterOpensFloor()) + " and " + std::to_string(floorNumberOpen) + "\nNew floor open Lift1");
}

void LiftInvoker::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    // Each registered lift jumps to its own stop nearest the player, without a ride.
    LiftController::FindSelectLiftFloor();
    engine::Log::Info("Lift1 invoke");
}
