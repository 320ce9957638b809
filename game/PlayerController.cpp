/*
 * Moves the character and plays its scripted moves. FixedUpdate reads the joystick and, by game
 * type, drives the motor on the surface or in the mine, where a climb replaces running. Trigger
 * callbacks keep the stairs in contact and set isClimb, which ClimbStep acts on. MoveToStairs
 * hands the body to tweens and registers a cancel callback; CancelScriptedMove calls it and then
 * restores normal control. TakeDamage can lead to Defeat, and from there through the fade to
 * Respawn, which uses the same reset.
 */
#include "game/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/GameController.h"
#include "game/GamePanel.h"
#include "game/InventoryController.h"
#include "game/LiftController.h"
#include "game/MinerGround.h"
#include "game/ScreenFader.h"
#include "game/StickmanController.h"

ISLE_TYPE(PlayerController) {
    type.Base<engine::Behaviour>()
        .Order(-20)
        .Field("speedRun", &PlayerController::speedRun)
        .Field("_gemsDropped", &PlayerController::_gemsDropped);
}

namespace {
using engine::Vector3;
using RC = engine::RigidbodyConstraints;

float OutfitSpeed() { return Feedback<SkinBonuses>::Get().Outfit(SkinBuff::SpeedMovement); }
float PartSpeed() { return Feedback<SkinBonuses>::Get().Part(SkinBuff::SpeedMovement); }
}  // namespace

void PlayerController::Awake() {
    stickmanController = GetComponent<::StickmanController>();
    // Movement() may have made the motor before Awake; that one is kept, as callers may already
    // hold it.
    if (!motor) {
        auto* body = GetComponent<engine::Rigidbody>();
        if (!body) engine::Log::Warning("PlayerController " + gameObject()->name() + ": no rigid body; the character cannot move");
        motor = std::make_unique<MotorMovement>(body);
    }
}

Vector3 PlayerController::Position() {
    const PlayerController* p = Instance();
    return p ? p->transform()->position() : Vector3::zero();
}
void PlayerController::SetPosition(Vector3 value) {
    if (PlayerController* p = Instance()) p->transform()->SetPosition(value);
}
engine::Rigidbody* PlayerController::Rigidbody() {
    PlayerController* p = Instance();
    return p ? p->Movement()->rigidbody() : nullptr;
}
::StickmanController* PlayerController::StickmanController() {
    const PlayerController* p = Instance();
    return p ? p->stickmanController.get() : nullptr;
}
PlayerAnimatorController* PlayerController::Animator() const {
    return stickmanController ? stickmanController->AnimatorController() : nullptr;
}
MotorMovement* PlayerController::Movement() {
    if (!motor) motor = std::make_unique<MotorMovement>(GetComponent<engine::Rigidbody>());
    return motor.get();
}

float PlayerController::Multiply() {
    const PlayerController* p = Instance();
    // 1 is the neutral factor when there is no character.
    return p ? p->multiplySpeed : 1.0f;
}
void PlayerController::SetMultiply(float value) {
    if (PlayerController* p = Instance()) p->multiplySpeed = value;
    // Passed on even without a character, so that digging gets the same multiplier as walking.
    MinerGround::SetMultiplySpeed(value);
}
float PlayerController::SpeedRun() {
    const PlayerController* p = Instance();
    return p ? p->speedRun : 0.0f;
}
void PlayerController::SetSpeedRunValue(float value) {
    if (PlayerController* p = Instance()) p->speedRun = value;
}
void PlayerController::SetSpeedRun(float speed) {
    if (PlayerController* p = Instance())
        if (auto* a = p->Animator()) a->SetSpeedMoveValue(speed);
}

bool PlayerController::Climb() {
    const PlayerController* p = Instance();
    return p && p->isClimb;
}
// Follows the startStairs sequence only; StairAnimation is a separate tween begun from that
// sequence's callback.
bool PlayerController::isAnimStairs() {
    const PlayerController* p = Instance();
    return p && p->startStairs.IsActive();
}
IStairTrigger* PlayerController::GetLastTrigger() {
    const PlayerController* p = Instance();
    // The trigger is stored as a component, so the interface has to be recovered by a cast, which
    // gives null for a component that is not a stair trigger.
    return p && p->lastTrigger ? dynamic_cast<IStairTrigger*>(p->lastTrigger.get()) : nullptr;
}
void PlayerController::ResetLastTrigger() {
    if (PlayerController* p = Instance()) p->lastTrigger = nullptr;
}

// Returns a fraction to be added to 1: 0.25 means a quarter faster. The V2 setting wins when both
// are on.
float PlayerController::RunBonus() const {
    if (ABSettings::IsBuffsV2()) return PartSpeed();
    if (ABSettings::IsBuffsV1()) return OutfitSpeed();
    return 0.0f;
}

void PlayerController::FixedUpdate() {
    if (isLiftMovement || !motor) return;
    const float m = multiplySpeed;
    const float h = GamePanel::GetJoystickHorizontal(), v = GamePanel::GetJoystickVertical();
    PlayerAnimatorController* animator = Animator();
    const float b = RunBonus();
    switch (GameController::GameType()) {
        case GameType::Base: {
            // The stairs sequence is writing the position now, so the joystick must not set a
            // velocity as well.
            if (startStairs.IsActive()) return;
            const Vector3 input{h, 0, v};
            if (animator) animator->SetSpeedMoveValue(m * input.magnitude());
            // The run speed and bonus go to the motor but not to the animator. With the stick at
            // 0.5, m 1, speedRun 4 and b 0.25, the animator gets 0.5 and the body 2.5.
            motor->MoveToDirectionBase(input * m * speedRun * (1 + b));
            return;
        }
        case GameType::Mine: {
            if (startStairs.IsActive()) return;
            if (isClimb) {
                ClimbStep(m);
                return;
            }
            // Mirrors the character towards the stick. At zero neither branch runs, so it keeps
            // its last side.
            if (h < 0) transform()->SetLocalScale({-1, 1, 1});
            else if (h > 0) transform()->SetLocalScale({1, 1, 1});
            // Digging cuts the walk to a third: a stick at 0.9 gives 0.3.
            float r = MinerGround::Mine() ? h / 3.0f : h;
            // With the stick released, auto mining walks along the character's own facing at a
            // third of full speed. r is then set to 1/3 so that the animation matches, although
            // the stick reads 0.
            if (ABSettings::IsAutoMine() && r == 0.0f && MinerGround::IsMoveMine) {
                motor->ForwardMoveMine(speedRun * m * (1 + b) / 3.0f);
                r = 1.0f / 3.0f;
            } else {
                motor->MoveToDirectionMine(r * speedRun * m * (1 + b));
            }
            if (animator) animator->SetSpeedMoveValue(std::fabs(r) * m);
            return;
        }
        default:
            return;
    }
}

// One physics step of a climb: steers towards the trigger's target point and ends the climb once
// that point is reached on an exit trigger.
void PlayerController::ClimbStep(float m) {
    IStairTrigger* trigger = lastTrigger ? dynamic_cast<IStairTrigger*>(lastTrigger.get()) : nullptr;
    PlayerAnimatorController* animator = Animator();
    if (!trigger) {
        // The ladder was left or is gone: the climb ends where the character stands.
        isClimb = false;
        // MoveToDirectionStairs leaves the body kinematic when it stops, so it is released here or
        // the character would hang in the air.
        if (motor->rigidbody()) motor->rigidbody()->isKinematic = false;
        if (animator) animator->SetSpeedClimbValue(0);
        return;
    }
    const Vector3 d = trigger->GetTargetPoint() - transform()->position();
    const float k = ABSettings::IsBuffsV1() || ABSettings::IsBuffsV2() ? OutfitSpeed() : 0.0f;
    // Beyond 0.1 units the speed is constant; closer in it shrinks with the distance, so the
    // character does not overshoot. The bonus counts for two thirds: with speedRun 4, k 0.3 and m
    // 1 the speed is (4 + 0.8) * 0.5 = 2.4.
    const Vector3 move = d.magnitude() > 0.1f ? d.normalized() * (speedRun + speedRun * k / 1.5f) * m * 0.5f : d * m * 0.5f;
    if (animator) animator->SetSpeedClimbValue(move.magnitude());
    motor->MoveToDirectionStairs(move);
    // Nearness alone is not enough. isExitStairs is set by OnTriggerStair and cleared when a
    // listed collider is left, so without it the climber just holds at the point.
    if (isExitStairs && d.magnitude() < 0.1f) {
        if (motor->rigidbody()) motor->rigidbody()->isKinematic = false;
        if (animator) {
            animator->SetIdle();
            animator->SetSpeedClimbValue(0);
        }
        isClimb = false;
        lastTrigger = nullptr;
    }
}

// Compares colliders by identity and returns -1 when the collider is not listed.
int PlayerController::FindStair(const engine::Collider* collider) const {
    for (size_t i = 0; i < stayStairs.size(); ++i)
        if (stayStairs[i].first.get() == collider) return static_cast<int>(i);
    return -1;
}

void PlayerController::OnTriggerStair(IStairTrigger* trigger) {
    PlayerController* p = Instance();
    auto* component = dynamic_cast<engine::Component*>(trigger);
    if (!p || !component || !trigger->gameObjectOf()) return;
    auto* collider = trigger->gameObjectOf()->GetComponent<engine::Collider>();
    p->lastTrigger = component;
    // Listed once per collider, because OnTriggerExit erases a single entry; a duplicate would
    // still count as contact after the character has left.
    if (collider && p->FindStair(collider) < 0) p->stayStairs.emplace_back(collider, component);
    p->isExitStairs = true;
}

void PlayerController::OnTriggerStay(engine::Collider* other) {
    if (!other || FindStair(other) < 0 || isClimb) return;
    const float h = GamePanel::GetJoystickHorizontal(), v = GamePanel::GetJoystickVertical();
    // A climb needs a clear vertical push, up or down. With v 0.6 and h 0.3 it starts; with h 0.7
    // it does not, and the character runs past.
    if (std::fabs(v) > 0.5f && std::fabs(v) > std::fabs(h)) isClimb = true;
}

void PlayerController::OnTriggerExit(engine::Collider* other) {
    const int i = other ? FindStair(other) : -1;
    if (i < 0) return;
    isExitStairs = false;
    stayStairs.erase(stayStairs.begin() + i);
}

void PlayerController::StartMoveToStairs(engine::Transform* stairs, float offset) {
    if (PlayerController* p = Instance(); p && stairs) p->MoveToStairs(stairs, offset);
}

// A positive offset brings the character off the ladder to the point `stairs`: rise, short pause,
// walk. Otherwise it is lined up with the ladder and then shifted vertically by the offset, so -1
// takes it one unit down.
void PlayerController::MoveToStairs(engine::Transform* stairs, float offset) {
    if (startStairs.IsActive()) return;
    engine::Rigidbody* body = motor ? motor->rigidbody() : nullptr;
    PlayerAnimatorController* animator = Animator();
    // Durations are divided by m, so zero or less is replaced by 1. With m = 2 the rise takes 0.25
    // seconds instead of 0.5.
    const float m = multiplySpeed > 0 ? multiplySpeed : 1.0f;
    const engine::Ptr<PlayerController> self(this);
    const engine::Ptr<engine::Transform> target(stairs);
    if (offset > 0) {
        if (animator) animator->SetSpeedClimbValue(speedRun * 0.5f / m);
        if (body) body->constraints = RC::FreezeRotation;
        startStairs = engine::Tween::NewSequence();
        // Kinematic while the tweens write the transform, so that gravity does not pull against
        // them.
        if (body) body->isKinematic = true;
        startStairs.Join(engine::TweenExt::DORotate(transform(), Vector3::zero(), 1.0f / m, engine::RotateMode::Fast));
        if (animator) animator->SetStartClimbStairs();
        startStairs.Join(engine::TweenExt::DOMoveY(transform(), stairs->position().y, 0.5f / m).OnComplete([self, target, m] {
            if (!self) return;
            // Targeted at the controller, so that Tween::Kill(this) in ResetMovementState also
            // stops a walk that is still waiting out the pause.
            engine::Tween::DelayedCall(0.25f / m, [self, target, m] {
                if (!self || !target) return;
                if (auto* a = self->Animator()) {
                    a->SetSpeedClimbValue(0);
                    a->SetSpeedMoveValue(m);
                }
                self->StairAnimation = engine::TweenExt::DOMove(self->transform(), target->position(), 0.5f / m).OnComplete([self] {
                    if (!self) return;
                    self->isClimb = false;
                    // The body goes back to physics only after the last tween has put it on the
                    // target.
                    if (auto* b = self->motor->rigidbody()) b->isKinematic = false;
                    self->EndScriptedMove(self.get());
                });
            }).SetTarget(self.get());
        }));
        // Cleared at once, so that FixedUpdate does not start a ClimbStep when the sequence ends
        // while the walk is still to come.
        isClimb = false;
        // The callback needs to stop only StairAnimation; CancelScriptedMove goes on to
        // ResetMovementState, which kills the sequence and the delayed calls.
        BeginScriptedMove(this, [self] {
            if (self) self->StairAnimation.Kill();
        });
        return;
    }
    if (isClimb) return;
    const float h = GamePanel::GetJoystickHorizontal(), v = GamePanel::GetJoystickVertical();
    // A mostly sideways stick means the character is passing the ladder. Equal values, a released
    // stick included, still get on.
    if (std::fabs(v) < std::fabs(h)) return;
    const Vector3 p = stairs->position();
    if (animator) {
        animator->SetSpeedMoveValue(0);
        animator->SetSpeedClimbValue(0);
    }
    if (body) body->constraints = RC::FreezeRotation | RC::FreezePositionZ;
    startStairs = engine::Tween::NewSequence();
    if (body) body->isKinematic = true;
    startStairs.Join(engine::TweenExt::DORotate(transform(), Vector3::zero(), 1.0f / m, engine::RotateMode::Fast));
    // Takes the ladder's x and z but keeps the character's height; the vertical shift follows only
    // when this is done.
    startStairs.Join(engine::TweenExt::DOMove(transform(), {p.x, transform()->position().y, p.z}, 0.5f / m).OnComplete([self, offset, m] {
        if (!self) return;
        self->StairAnimation = engine::TweenExt::DOMoveY(self->transform(), self->transform()->position().y + offset, 0.5f / m)
                                   .OnComplete([self] {
                                       if (self) self->EndScriptedMove(self.get());
                                   });
    }));
    // Timed to the end of the alignment above, so the climbing pose does not start while the
    // character is still sliding sideways.
    engine::Tween::DelayedCall(0.5f / m, [self] {
        if (self)
            if (auto* a = self->Animator()) a->SetStartStairs();
    }).SetTarget(this);
    BeginScriptedMove(this, [self] {
        if (self) self->StairAnimation.Kill();
    });
}

// Registers the current scripted move. A new call replaces the stored owner and callback without
// calling the old one.
void PlayerController::BeginScriptedMove(const engine::Object* owner, std::function<void()> cancel) {
    moveOwner = const_cast<engine::Object*>(owner);
    moveCancel = std::move(cancel);
}

void PlayerController::EndScriptedMove(const engine::Object* owner) {
    // A move that finishes late must not clear the registration of the one that replaced it.
    if (moveOwner.get() != owner) return;
    moveOwner = nullptr;
    moveCancel = nullptr;
}

void PlayerController::CancelScriptedMove() {
    // Moved out, and the fields cleared, before the call, so that the callback sees no registered
    // move and may change the registration itself.
    auto cancel = std::move(moveCancel);
    const bool alive = static_cast<bool>(moveOwner);
    moveOwner = nullptr;
    moveCancel = nullptr;
    // Skipped when the owner is gone, since the callback may rely on it.
    if (cancel && alive) cancel();
    ResetMovementState();
}

// Returns the character to plain joystick control from whatever state it is in. The tweens are
// killed first, or they could go on writing the transform after the reset.
void PlayerController::ResetMovementState() {
    startStairs.Kill();
    engine::Tween::Kill(this);
    StairAnimation.Kill();
    engine::TweenExt::DOKill(transform());
    isClimb = false;
    isExitStairs = false;
    stayStairs.clear();
    lastTrigger = nullptr;
    isLiftMovement = false;
    InLift = false;
    // Frees the character from whatever carried it while it keeps its place in the world.
    transform()->SetParent(nullptr, true);
    if (engine::Rigidbody* body = motor ? motor->rigidbody() : nullptr) {
        body->isKinematic = false;
        body->SetVelocity(Vector3::zero());
        // The mine is played in one plane, so depth is locked there; on the surface only rotation
        // is.
        body->constraints = GameController::GameType() == GameType::Mine ? RC::FreezeRotation | RC::FreezePositionZ : RC::FreezeRotation;
    }
    MinerGround::StartMine();
    SetEnabled(true);
}

engine::Material* PlayerController::SkinMaterial() const {
    auto* skin = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    return skin ? skin->material() : nullptr;
}

// Flashes the skin red, throws the character towards pushPos if no floor-layer collider is in the
// way, takes gems from the stacks and calls Defeat when none are left.
void PlayerController::TakeDamage(Vector3 pushPos) {
    if (engine::Material* material = SkinMaterial()) {
        const engine::Ptr<PlayerController> self(this);
        engine::Tween::To<engine::Color>([material] { return material->color(); }, [material](engine::Color c) { material->SetColor(c); },
                                         engine::Color::red(), 0.2f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(this)
            .OnComplete([self] {
                // The material is looked up again, as the skin may have changed during the two
                // 0.2-second halves of the flash.
                if (self)
                    if (auto* mat = self->SkinMaterial()) mat->SetColor(engine::Color::white());
            });
    }
    // The probe looks along the push (the way the character is thrown), not along the character's facing.
    const Vector3 from = transform()->position() + transform()->up() * 0.5f;
    Vector3 push = pushPos - transform()->position();
    push.y = 0;
    // A push shorter than 0.0001 has no usable direction, so the facing is taken instead.
    const Vector3 along = push.sqrMagnitude() > 1e-8f ? push.normalized() : transform()->forward();
    // The ray climbs half a unit for each unit forward and reaches 2 units. A hit cancels the
    // throw, but not the gem loss below.
    if (!engine::Physics::Raycast(from, along + transform()->up() * 0.5f, 2.0f, _layerFloor))
        if (engine::Rigidbody* body = motor ? motor->rigidbody() : nullptr) {
            const engine::Ptr<engine::Rigidbody> rb(body);
            engine::Tween::Jump([rb] { return rb ? rb->position() : Vector3::zero(); },
                                [rb](Vector3 p) {
                                    if (rb) rb->MovePosition(p);
                                },
                                pushPos, 0.1f, 1, 0.35f)
                .SetTarget(body);
        }
    auto& gems = InventoryController::Gems.MutableValue();
    const Vector3 at = transform()->position();
    for (size_t i = 0; i < gems.size(); ++i) {
        const int loss = engine::Random::Range(1, 3);
        gems[i] = std::max(0, gems[i] - loss);
        // An emptied stack drops no model. A stack of 5 that loses 2 keeps 3 and throws one model,
        // whatever the size of the loss.
        if (gems[i] <= 0) continue;
        if (i >= _gemsDropped.size() || !_gemsDropped[i]) continue;
        GemDropped* copy = engine::Instantiate(_gemsDropped[i].get(), at + Vector3::up(), engine::Quaternion::identity());
        if (!copy) continue;
        const Vector3 end{at.x + engine::Random::Range(-1.0f, 1.0f), at.y, at.z + engine::Random::Range(-0.2f, 0.2f)};
        engine::TweenExt::DOJump(copy->transform(), end, 0.25f, 1, 0.25f);
    }
    // The stacks were changed in place, so one update after the loop covers them together.
    InventoryController::Gems.InvokeUpdate();
    if (InventoryController::CountGems() <= 0) Defeat();
}

// Control goes first, so that the joystick cannot move the character during the fade; Respawn
// gives it back when the fade completes.
void PlayerController::Defeat() {
    SetEnabled(false);
    // A disabled controller writes no velocity: stop the body so it cannot slide into a lift or stairs.
    if (engine::Rigidbody* body = motor ? motor->rigidbody() : nullptr) body->SetVelocity(Vector3::zero());
    Feedback<SoundCues>::Get().Play(SoundCue::ClickUseTeleport);
    GameController::CallOnUpdateStateMarkets(true);
    const engine::Ptr<PlayerController> self(this);
    ScreenFader::Fade(1.0f).OnComplete([self] {
        if (self) self->Respawn();
    });
}

void PlayerController::Respawn() {
    SetEnabled(true);
    EventManager::OnEnterSecretMine.Invoke(true);
    GameController::PlayerBase(false);
    // Must come before CancelScriptedMove, which kills this tween and would leave nothing to
    // complete.
    StairAnimation.Complete();
    if (LiftController::IsHaveLift()) LiftController::ContinueTween();
    CancelScriptedMove();
    ScreenFader::Unfade(2.0f);
    if (auto* a = Animator()) a->SetIdle();
    // Placed after the reset, when no movement tween or parent is left to shift the character from
    // this point.
    transform()->SetPosition({0, 0.2f, 0});
    // The reset kills tweens targeted at the controller, a damage flash among them, and then the
    // flash's own return to white does not run.
    if (engine::Material* mat = SkinMaterial()) mat->SetColor(engine::Color::white());
    if (LiftController::IsHaveLift()) LiftController::FindSelectLiftFloor();
}
