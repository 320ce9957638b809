/*
 * Carries the player between landings as a chain of tweens, each stage's completion starting the
 * next. Update picks the neighbouring landing; a downward ride backs off the landing, lowers the
 * player and descends, while an upward one walks to the box, rises and moves halfway to the exit,
 * and both finish on the landing's exit path. The player is a child of the box from
 * MoveToNextStair until that path ends. Each movement stage goes through SetAnimation, whose
 * handle marks the ride as running, and the callbacks recheck the objects they use because a stage
 * may outlive them.
 */
#include "game/StairController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/MinerGround.h"
#include "game/PlayerAnimatorController.h"
#include "game/PlayerController.h"

ISLE_TYPE(StairController) {
    type.Base<engine::Behaviour>().Field("stairBox", &StairController::stairBox).Field("_isUpIslandStair", &StairController::_isUpIslandStair);
}

namespace {
using engine::Vector3;

// The up exit's length can come out at or below zero for far-apart landings; it never runs shorter than this.
constexpr float kMinExitDuration = 0.1f;

// Callers pass the character's own height, so that walking to the point or facing it stays level.
Vector3 Flat(Vector3 point, float y) { return {point.x, y, point.z}; }

// Points within 0.0001 units of each other (1e-8 squared) give no usable direction, so the current
// facing stays.
void LookAtIfApart(engine::Transform* t, Vector3 point) {
    if ((point - t->position()).sqrMagnitude() > 1e-8f) t->LookAt(point);
}

PlayerAnimatorController* AnimatorOf(PlayerController* character) { return character ? character->Animator() : nullptr; }
}  // namespace

// S divides distances and must be positive, so a zero or negative setting falls back to 1.5. F and
// G multiply durations, so values below 1 shorten them.
StairController::Speeds StairController::Factors() {
    Speeds s;
    s.S = GameSettings::StairsSpeed();
    if (s.S <= 0) s.S = 1.5f;
    s.F = ABSettings::IsStairLiftMoveUp() ? 0.9f : 1.0f;
    s.G = ABSettings::IsSpeedUpFirstLevel() ? 0.75f : 1.0f;
    return s;
}

// The order in which the children are found becomes the floor order that Update steps through, so
// the landings must come from top to bottom: a VectorMove of +1 goes to the next index.
void StairController::Awake() {
    floor.clear();
    const engine::Ptr<StairController> self(this);
    for (StairsTriggerEnter* landing : GetComponentsInChildren<StairsTriggerEnter>(true)) {
        floor.emplace_back(landing);
        landing->OnTrigger = [self](StairsTriggerEnter* l) {
            if (self) self->OnTrigger(l);
        };
    }
}

// Does nothing unless a ride is running, so destroying an idle staircase leaves the player alone.
void StairController::OnDestroy() {
    if (!animation.IsActive()) return;
    CancelRide();
    if (PlayerController* player = PlayerController::Instance()) player->EndScriptedMove(this);
}

// A null landing means that the player left, and the box then stays where it is. On arrival the
// box jumps to the landing, which gives both ride directions their boarding point.
void StairController::OnTrigger(StairsTriggerEnter* landing) {
    currentEnter = landing;
    isPlayer = landing != nullptr;
    if (landing && stairBox) stairBox->SetPosition(landing->transform()->position());
}

// Checks each frame instead of starting from OnTrigger, so a player still registered on a landing
// when a ride ends is picked up afterwards.
void StairController::Update() {
    if (animation.IsActive() || !isPlayer || !currentEnter || !stairBox) return;
    PlayerController* character = PlayerController::Instance();
    if (!character) return;
    const int v = currentEnter->VectorMove;
    const auto at = std::find(floor.begin(), floor.end(), currentEnter);
    if (at == floor.end()) return;
    // Signed, so that going up from index 0 gives -1 and is refused; with three landings, going
    // down from index 2 gives 3 and is refused too.
    const long next = (at - floor.begin()) + v;
    if (next < 0 || next >= static_cast<long>(floor.size()) || !floor[next]) return;
    StartRide(v, floor[next].get(), character);
}

// PlayerController::StairAnimation has to follow each stage, because TeleportPanel::TeleportHome
// completes the ride through that handle.
void StairController::SetAnimation(engine::TweenHandle tween) {
    animation = tween;
    PlayerController::StairAnimation = tween;
}

// Takes control away before the first tween: the controller is disabled and the body made
// kinematic, so that physics does not fight the tweens on the transform. EndStairMovement gives
// both back.
void StairController::StartRide(int v, StairsTriggerEnter* next, PlayerController* character) {
    const Speeds k = Factors();
    engine::Transform* pt = character->transform();
    EventManager::OnTeleportInteractable.Invoke(false);
    MinerGround::StopMine();
    if (auto* body = PlayerController::Rigidbody()) body->isKinematic = true;
    character->SetEnabled(false);
    Feedback<SoundCues>::Get().Play(SoundCue::StairEnter);
    sideTweens.clear();
    const engine::Ptr<StairController> self(this);
    const engine::Ptr<StairsTriggerEnter> target(next);
    // Lets the player's scripted move be cancelled from outside by stopping this ride;
    // EndStairMovement and OnDestroy release the claim with EndScriptedMove.
    character->BeginScriptedMove(this, [self] {
        if (self) self->CancelRide();
    });
    PlayerAnimatorController* animator = AnimatorOf(character);
    const Vector3 c = pt->position();
    if (v > 0) {
        if (animator) animator->SetSpeedMoveValue(0);
        const Vector3 A = Flat(currentEnter->ExitPoint().front(), c.y);
        // Distance over S, scaled by both factors: 3 units at S 1.5, F 0.9 and G 0.75 take 1.35 s.
        const float t1 = (A - c).magnitude() / k.S * k.F * k.G;
        // Backs off the landing: faces away from where it steps.
        LookAtIfApart(pt, c + (c - A));
        if (animator) {
            animator->SetSpeedStartClimbValue(-1);
            animator->SetStartClimbStairs();
        }
        SetAnimation(engine::TweenExt::DOMove(pt, A, t1).OnComplete([self, target] {
            if (self && target) self->StepDown(target.get());
        }));
        return;
    }
    // Upward ride: the box already stands at the landing, so the player walks to it and is
    // attached only on arrival.
    if (animator) animator->SetSpeedMoveValue(0.5f);
    const Vector3 C = Flat(stairBox->position(), c.y);
    const float t = (C - c).magnitude() / k.S * k.F * k.G;
    LookAtIfApart(pt, C);
    // The turn runs beside the move and is not covered by the ride's own handle, so it is kept in
    // sideTweens for CancelRide to kill.
    sideTweens.push_back(engine::TweenExt::DORotate(pt, Vector3::zero(), t));
    SetAnimation(engine::TweenExt::DOMove(pt, C, t).OnComplete([self, target] {
        PlayerController* player = PlayerController::Instance();
        if (!self || !target || !player) return;
        const Speeds s = Factors();
        PlayerAnimatorController* a = AnimatorOf(player);
        if (a) a->SetSpeedMoveValue(0);
        self->MoveToNextStair(-1, target.get(), player);
        if (a) {
            a->SetSpeedClimbValue(-s.S);
            a->SetStartStairs();
        }
    }));
    GameController::CallOnUpdateStateMarkets(true);
    if (_isUpIslandStair) GameController::ChangeBaseCamera();
}

// Second stage of a downward ride: from the exit point to the box's horizontal position, 0.5 lower
// than the player stands.
void StairController::StepDown(StairsTriggerEnter* next) {
    PlayerController* player = PlayerController::Instance();
    if (!player || !stairBox) return;
    const Speeds k = Factors();
    engine::Transform* pt = player->transform();
    const Vector3 c = pt->position();
    const Vector3 B{stairBox->position().x, c.y - 0.5f, stairBox->position().z};
    // The distance counts directly as seconds here, without S: 1 unit with F 1 and G 0.75 takes
    // 0.75 s.
    const float t2 = (B - c).magnitude() * k.F * k.G;
    sideTweens.push_back(engine::TweenExt::DORotate(pt, Vector3::zero(), t2));
    const engine::Ptr<StairController> self(this);
    const engine::Ptr<StairsTriggerEnter> target(next);
    SetAnimation(engine::TweenExt::DOMove(pt, B, t2).OnComplete([self, target] {
        PlayerController* p = PlayerController::Instance();
        if (!self || !target || !p) return;
        self->MoveToNextStair(1, target.get(), p);
        if (PlayerAnimatorController* a = AnimatorOf(p)) {
            a->SetSpeedClimbValue(Factors().S);
            a->SetStartStairs();
        }
    }));
}

// Boarding must be finished before this call, because the box jumps to wherever the player stands
// and carries the player from there.
void StairController::MoveToNextStair(int v, StairsTriggerEnter* next, PlayerController* character) {
    if (!next || !character || !stairBox) return;
    const Speeds k = Factors();
    engine::Transform* pt = character->transform();
    engine::Transform* box = stairBox.get();
    // The camera rides with the box, like the lifts' cabins (never under the mirrored character).
    CameraFollow::SetParent(box);
    const Vector3 nextPos = next->transform()->position();
    // Measured before the box is moved under the player, so T depends on the box's boarding
    // position.
    const float L = (nextPos - box->position()).magnitude();
    const float T = L * 0.5f / k.S * k.F;
    // The box moves first and the player is attached afterwards with the world position kept; the
    // other way round, the jump of the box would drag the player along.
    box->SetPosition(pt->position() + Vector3::down() * 0.1f);
    pt->SetParent(box, true);
    const engine::Ptr<StairController> self(this);
    const engine::Ptr<StairsTriggerEnter> target(next);
    // Runs when the vertical travel ends. front() has an element to return because ExitPoint falls
    // back to the landing's own position.
    const auto arrive = [target] {
        CameraFollow::SetDefaultParent();
        PlayerController* p = PlayerController::Instance();
        if (!p || !target) return;
        engine::Transform* t = p->transform();
        LookAtIfApart(t, Flat(target->ExitPoint().front(), t->position().y));
    };
    if (v > 0) {
        // S and F apply again here although T already contains them: a distance of 6 at S 1.5 and
        // F 1 gives T = 2 and a descent of about 1.33 s.
        SetAnimation(engine::TweenExt::DOMoveY(box, nextPos.y, T / k.S * k.F).SetEase(engine::Ease::Linear).OnComplete([self, target, arrive] {
            if (!self || !target) return;
            arrive();
            if (PlayerAnimatorController* a = AnimatorOf(PlayerController::Instance())) {
                a->SetStartRun();
                a->SetSpeedMoveValue(1);
            }
            self->EndStairMovement(target->ExitPoint(), ABSettings::IsStairLiftMoveUp() ? 0.45f : 0.5f);
            GameController::CallOnUpdateStateMarkets(false);
        }));
        return;
    }
    // P only feeds the timing. The box itself stops at rise, 1 or 0.5 below the landing, and the
    // exit path covers the remaining height.
    Vector3 P = nextPos;
    if (box->position().y < nextPos.y - 0.8f) P.y -= 0.8f;
    const float Tu = (P - box->position()).magnitude() * 0.5f / k.S;
    const float rise = nextPos.y - (k.G < 1.0f ? 1.0f : 0.5f);
    SetAnimation(engine::TweenExt::DOMoveY(box, rise, Tu * k.F).SetEase(engine::Ease::Linear).OnComplete([self, target, arrive, T, Tu] {
        if (!self || !target || !self->stairBox) return;
        const Speeds s = Factors();
        arrive();
        if (PlayerAnimatorController* a = AnimatorOf(PlayerController::Instance())) {
            a->SetStartClimbStairs();
            a->SetSpeedStartClimbValue(s.S);
        }
        engine::Transform* b = self->stairBox.get();
        const Vector3 e = target->ExitPoint().front();
        const Vector3 from = b->position();
        const Vector3 half{from.x + (e.x - from.x) * 0.5f, from.y, from.z + (e.z - from.z) * 0.5f};
        // Goes half of the horizontal way to the exit at constant height, in 0.2 s at S 1.5 and F
        // 1.
        self->SetAnimation(engine::TweenExt::DOMove(b, half, 0.3f / s.S * s.F).OnComplete([self, target, T, Tu] {
            if (!self || !target) return;
            const Speeds s2 = Factors();
            // The exit gets what the climb left of T. With S 1.5, F 0.9 and a landing 10 units
            // straight above, T is 3.0 and Tu about 3.07, so the difference is negative and the
            // minimum applies.
            self->EndStairMovement(target->ExitPoint(), std::max(kMinExitDuration, (T - Tu) * 1.6f / s2.S * s2.F));
        }));
    }));
}

// Moves the box, with the player attached, along the path and then hands control back. The player
// is detached before the body stops being kinematic, so physics resumes on an unparented
// transform.
void StairController::EndStairMovement(const std::vector<Vector3>& points, float duration) {
    if (!stairBox) return;
    Feedback<SoundCues>::Get().Play(SoundCue::StairExit);
    const engine::Ptr<StairController> self(this);
    engine::PathOptions options;
    options.type = engine::PathType::Linear;
    options.resolution = 10;
    SetAnimation(engine::TweenExt::DOPath(stairBox.get(), points, duration, options).SetEase(engine::Ease::Linear).OnComplete([self] {
        MinerGround::StartMine();
        EventManager::OnTeleportInteractable.Invoke(true);
        PlayerController* p = PlayerController::Instance();
        if (p) {
            p->SetEnabled(true);
            p->transform()->SetParent(nullptr, true);
            if (PlayerAnimatorController* a = p->Animator()) {
                a->SetSpeedClimbValue(0);
                a->SetIdle();
            }
            if (auto* body = PlayerController::Rigidbody()) body->isKinematic = false;
        }
        // The player is restored above even if the staircase is gone; only its own bookkeeping
        // needs self.
        if (self) {
            self->sideTweens.clear();
            if (p) p->EndScriptedMove(self.get());
        }
    }));
}

// Restores the camera, the parent, the climb speed and the teleport button. The controller and the
// body are left as they are; TeleportPanel::TeleportHome sets those itself.
void StairController::CancelRide() {
    animation.Kill();
    for (const auto& t : sideTweens) t.Kill();
    sideTweens.clear();
    if (stairBox) engine::TweenExt::DOKill(stairBox.get());
    CameraFollow::SetDefaultParent();
    if (PlayerController* p = PlayerController::Instance()) {
        // The player may already have another parent or none, so only an attachment to this box is
        // undone.
        if (p->transform()->parent() == stairBox.get()) p->transform()->SetParent(nullptr, true);
        if (PlayerAnimatorController* a = p->Animator()) a->SetSpeedClimbValue(0);
    }
    EventManager::OnTeleportInteractable.Invoke(true);
}
