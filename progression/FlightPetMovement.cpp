/*
 * Makes the pet trail the player. FixedUpdate chooses a side offset or the idle hover from the
 * player's velocity, then turns and moves the pet, while Update watches for standing still and
 * starts or cancels the idle trick. The root transform carries position and heading; the Model
 * below it carries the extra lean. IsActiveMovement is the switch between the parties: the idle
 * trick and the gift flight clear it to hold off the following, and set it again when they finish.
 */
#include "progression/FlightPetMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"
#include "game/EventsPet.h"
#include "game/PlayerController.h"
#include "progression/Pet.h"
#include "progression/PetAnimation.h"
#include "progression/PetConfig.h"

ISLE_TYPE(FlightPetMovement) {
    type.Base<PetMovement>()
        .Field("_boostSpeed", &FlightPetMovement::_boostSpeed)
        .Field("_slowSpeed", &FlightPetMovement::_slowSpeed)
        .Field("_magnitudeForStartMovement", &FlightPetMovement::_magnitudeForStartMovement)
        .Field("_magnitudeForStartRotate", &FlightPetMovement::_magnitudeForStartRotate)
        .Field("_speedWhenPlayerStopMove", &FlightPetMovement::_speedWhenPlayerStopMove)
        .Field("_frequencySinMoving", &FlightPetMovement::_frequencySinMoving)
        .Field("_offsetSinMoving", &FlightPetMovement::_offsetSinMoving)
        .Field("_smoothSpeedRotate", &FlightPetMovement::_smoothSpeedRotate);
}

namespace {
const engine::Vector3 kBehind{0, 0, -1.0f / 3.0f};
// Speeds up to this count as standing, so tiny leftover velocities do not make the pet switch
// sides.
constexpr float kStill = 0.01f;

float Clamp01(float k) { return std::clamp(k, 0.0f, 1.0f); }
}  // namespace

engine::Vector3 FlightPetMovement::PlayerVelocity() {
    const engine::Rigidbody* body = PlayerController::Rigidbody();
    return body ? body->velocity() : engine::Vector3::zero();
}

// Swings between plus and minus _offsetSinMoving on game time, so idle and moving states share one
// phase and the height does not jump when they change.
float FlightPetMovement::Bob() const { return std::sin(_frequencySinMoving * engine::Time::time()) * _offsetSinMoving; }

void FlightPetMovement::Start() {
    _pet = GetComponent<Pet>();
    _offset = StartPos;
    // Places the pet again now that _offset holds StartPos; OnEnable uses whatever offset is set
    // when it runs.
    transform()->SetPosition(PlayerController::Position() + _offset + kBehind);
    _enableIdleAb = ABSettings::IsIdlePet();
}

void FlightPetMovement::OnEnable() {
    transform()->SetPosition(PlayerController::Position() + _offset + kBehind);
    if (PlayerController* player = PlayerController::Instance()) transform()->SetRotation(player->transform()->localRotation());
    if (Model) Model->SetLocalPosition(engine::Vector3::zero());
    // Registered under this object as owner, which lets OnDisable remove the listeners without
    // keeping the lambdas.
    EventsPet::OnUpdateMoveInMine.AddListener(this, [this](bool inMine) { MoveInMine(inMine); });
    EventsPet::OnUpdateInElevator.AddListener(this, [this](bool inElevator) { MoveInElevator(inElevator); });
}

void FlightPetMovement::OnDisable() {
    StopAllCoroutines();
    // The pending wait has just been stopped and cannot clear its own flag; left set, it would
    // keep Update from starting a new wait while the player stands.
    _isIdle = false;
    EventsPet::OnUpdateMoveInMine.RemoveListeners(this);
    EventsPet::OnUpdateInElevator.RemoveListeners(this);
}

void FlightPetMovement::FixedUpdate() {
    if (!IsActiveMovement) return;
    if (!_pet) _pet = GetComponent<Pet>();
    const float h = engine::Time::fixedDeltaTime();
    if (IsStopPet && _pet && _pet->Animation()) _pet->Animation()->IdleShopAnim();
    const engine::Vector3 v = PlayerVelocity();
    if (v.magnitude() > kStill)
        UpdateOffset(v, h);
    else
        Idle();
    const engine::Vector3 P = PlayerController::Position();
    // Turning comes before Move, so it uses the _speed that Move chose in the previous step.
    Rotate(P, h);
    Move(P, _offset);
}

void FlightPetMovement::UpdateOffset(engine::Vector3 v, float h) {
    // While the player runs along z faster than 1, the pet keeps the side it had.
    if (std::fabs(v.z) > 1.0f) return;
    const float k = Clamp01(_slowSpeed * h);
    // The pet takes the side opposite to the motion; anything not clearly to the right, including
    // no sideways motion, counts as left.
    const bool right = v.x > kStill;
    const engine::Vector3 target = right ? _leftPos() : _rightPos();
    _offset.x += (target.x - _offset.x) * k;
    _offset.y += (target.y - _offset.y) * k;
    // Eases towards -0.6 by a fraction k. With _slowSpeed 2 and a step of 0.02, k is 0.04 and an
    // offset of -1 becomes -0.984.
    _offset.z += (-0.6f - _offset.z) * k;
    _rotateTo = engine::Quaternion::Euler(0, right ? 90.0f : 270.0f, 0);
}

void FlightPetMovement::Idle() {
    const float h = engine::Time::fixedDeltaTime();
    const engine::Vector3 P = PlayerController::Position();
    const engine::Vector3 target{P.x + _offset.x, P.y + OFFSET_POS_PLAYER + Bob(), P.z + _offset.z};
    const engine::Vector3 at = transform()->position();
    // The clamp keeps a long step or a high speed from carrying the pet past its target.
    transform()->SetPosition(at + (target - at) * Clamp01(_speedWhenPlayerStopMove * h));
    if (Model)
        Model->SetLocalRotation(engine::Quaternion::Slerp(Model->localRotation(), engine::Quaternion::Euler(_idleRotatePet()),
                                                          _smoothSpeedRotate * h));
}

void FlightPetMovement::Rotate(engine::Vector3 P, float h) {
    if (IsStartSpawnMovement) {
        const engine::Vector3 look = P + _offset;
        // Skipped when the pet is practically at the point, where there is no direction to look
        // in.
        if ((look - transform()->position()).sqrMagnitude() > 1e-8f) transform()->LookAt(look);
        if (Model) Model->SetLocalEulerAngles(engine::Vector3::zero());
        return;
    }
    if (engine::Vector3::Distance(transform()->position(), P) < _magnitudeForStartRotate || !IsActiveMovement) return;
    // Normally the pet copies the player's heading. With IsMineMove set and no elevator, it turns
    // to the sideways heading that UpdateOffset chose.
    if (!IsMineMove || _isElevatorMove) {
        PlayerController* player = PlayerController::Instance();
        if (player)
            transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), player->transform()->rotation(), _speed * h));
    } else {
        // The engine's blend of rotations comes out normalised.
        transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), _rotateTo, _speed * h));
    }
}

void FlightPetMovement::Move(engine::Vector3 to, engine::Vector3 offset) {
    const float h = engine::Time::fixedDeltaTime();
    const float speed = PlayerVelocity().magnitude();
    // Set before the early return below, so Rotate gets a current value even when the pet stays
    // put. A player speed of 3 selects _boostSpeed, 1.5 selects _slowSpeed.
    _speed = speed > 2.0f ? _boostSpeed : _slowSpeed;
    // The distance is taken to the player and not to the offset target, which leaves a ring around
    // the player where the pet does not move.
    if (engine::Vector3::Distance(transform()->position(), to) < _magnitudeForStartMovement || speed <= kStill) return;
    const engine::Vector3 target = to + offset + engine::Vector3{0, Bob(), 0};
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (target - at) * Clamp01(_speed * h));
    MoveRotation();
}

// Leans the Model alone and leaves the root's heading as it is; DragonBuff also calls this during
// its flight, when Move does not run.
void FlightPetMovement::MoveRotation() {
    if (!Model) return;
    const float h = engine::Time::fixedDeltaTime();
    Model->SetLocalRotation(engine::Quaternion::Slerp(Model->localRotation(), engine::Quaternion::Euler(_moveRotatePet()),
                                                      _smoothSpeedRotate * h));
}

void FlightPetMovement::Update() {
    const float speed = PlayerVelocity().magnitude();
    if (speed < kStill && !_isIdle && _enableIdleAb) {
        StartCoroutine(IdleTrick());
    } else if (speed > kStill && _isIdle && IsActiveMovement) {
        IsStopPet = false;
        _isIdle = false;
        StopAllCoroutines();
    }
}

engine::Routine FlightPetMovement::IdleTrick() {
    _isIdle = true;
    co_await engine::WaitForSeconds{kIdleWaitSeconds};
    // Following stops here, after the wait, so the pet still hovers beside a standing player until
    // the trick begins.
    IsActiveMovement = false;
    _isIdle = false;
    PetAnimation* animation = _pet ? _pet->Animation() : nullptr;
    // The situation may have changed during the wait: a stopped pet or one on a gift flight skips
    // the trick.
    if (IsStopPet || IsMovementFromBuff) {
        if (animation) animation->MoveAnim();
        // The gift flight keeps the pet until it is back.
        IsActiveMovement = !IsMovementFromBuff;
        if (Model) Model->SetLocalPosition(engine::Vector3::zero());
        co_return;
    }
    if (animation) animation->IdleAnim();
    // Without an animation or config the length is 0 and following resumes almost at once.
    // Otherwise the pet is held for half the clip, so a clip of 3 seconds holds it for 1.5.
    const float length = animation && _pet->Config() ? animation->ReturnLenghtAnim(_pet->Config()->IdleAnimationName()) : 0.0f;
    co_await engine::WaitForSeconds{length / 2.0f};
    IsActiveMovement = true;
    // Fetched again because the pet or its animation may be gone after the wait.
    if (PetAnimation* again = _pet ? _pet->Animation() : nullptr) again->MoveAnim();
}
