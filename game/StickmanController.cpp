/*
 * Drives the character's animator and the placement of its picks. StickmanController builds the
 * driver in Awake and hosts its idle coroutine. The speed value steers the rest: moving puts the
 * picks on the spine and ends the idle variation, while standing or mining puts them in the hand,
 * and standing may also start a variation.
 */
#include "game/StickmanController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"
#include "game/MinerGround.h"

ISLE_TYPE(StickmanController) { type.Base<engine::Behaviour>(); }
ISLE_TYPE(StickmanSounds) { type.Base<engine::Behaviour>().Method("OnStickmanStep", &StickmanSounds::OnStickmanStep); }

namespace {
// Kept as hashes so that the last idle can be remembered as an int, with 0 standing for none in
// SetRandomIdle.
const int kFirstIdle = engine::Animator::StringToHash("1_Idle");
const int kSecondIdle = engine::Animator::StringToHash("2_Idle");
const int kThirdIdle = engine::Animator::StringToHash("3_Idle");
}  // namespace

void StickmanController::Awake() {
    auto* animator = GetComponentInChildren<engine::Animator>(true);
    if (!animator) engine::Log::Warning("StickmanController " + gameObject()->name() + ": no animator; the character is not animated");
    // Built even without an animator, so AnimatorController() is not null after Awake; the driver
    // checks animator_ before using it.
    animatorController = std::make_unique<PlayerAnimatorController>(animator, this);
}

void StickmanSounds::OnStickmanStep() { Feedback<SoundCues>::Get().Play(SoundCue::StickmanStep); }

PlayerAnimatorController::PlayerAnimatorController(engine::Animator* animator, StickmanController* host)
    : animator_(animator), host_(host), _random(static_cast<unsigned>(engine::Random::Range(0, 1 << 30))) {
    if (!animator) return;
    for (auto* pick : animator->GetComponentsInChildren<PickController>(true)) pickController.emplace_back(pick);
    // Sets the length of the first wait in IdleVariation.
    _currentTime = animator->GetCurrentAnimatorStateInfo(0).length;
}

void PlayerAnimatorController::AllPicks(TypeAnim placement) {
    for (const auto& pick : pickController) {
        if (!pick) continue;
        if (placement == TypeAnim::Spine) pick->SetSpine();
        else pick->SetHandIdle();
    }
}

// Clears the previous flag before setting the new one, so two of these states are not on together.
// The order also leaves the flag on when the same name comes twice in a row.
void PlayerAnimatorController::SetLastBool(const char* name) {
    AllPicks(TypeAnim::Spine);
    if (animator_ && !lastAnimation_.empty()) animator_->SetBool(lastAnimation_, false);
    lastAnimation_ = name;
    if (animator_) animator_->SetBool(lastAnimation_, true);
}

void PlayerAnimatorController::StopAttack() {
    if (animator_) animator_->SetBool("PickAttack", false);
}

// lastAnimation_ keeps its name, so the next SetLastBool clears the same flag once more, which
// changes nothing.
void PlayerAnimatorController::SetIdle() {
    AllPicks(TypeAnim::HandIdle);
    if (animator_ && !lastAnimation_.empty()) animator_->SetBool(lastAnimation_, false);
}

void PlayerAnimatorController::SetFloat(std::string_view name, float value) {
    if (animator_) animator_->SetFloat(name, value);
}

void PlayerAnimatorController::SetSpeedClimbValue(float value) { SetFloat("ClimbSpeed", value); }
void PlayerAnimatorController::SetSpeedStartClimbValue(float value) { SetFloat("StartClimb", value); }

void PlayerAnimatorController::SetRandomIdle(int idAnim, bool state) {
    if (animator_ && idAnim != 0) animator_->SetBool(idAnim, state);
    _idLastIdleAnim = idAnim;
}

// A stopped coroutine never reaches its last line, so _isRandomIdle has to be reset here;
// otherwise no later variation would start.
void PlayerAnimatorController::StopIdle() {
    if (host_) host_->StopCoroutine(idleRoutine);
    idleRoutine = {};
    _isRandomIdle = false;
}

void PlayerAnimatorController::SetSpeedMoveValue(float value) {
    if (value != 0.0f && !MinerGround::Mine()) {
        AllPicks(TypeAnim::Spine);
        StopIdle();
        SetRandomIdle(_idLastIdleAnim, false);
        SetFloat("Speed", value);
        return;
    }
    // _isRandomIdle blocks a second coroutine while one is running, so zero may be passed
    // repeatedly.
    if (value == 0.0f && !_isRandomIdle && ABSettings::IsIdleCharacter() && host_ && host_->isActiveAndEnabled())
        idleRoutine = host_->StartCoroutine(IdleVariation());
    AllPicks(TypeAnim::HandIdle);
    SetFloat("Speed", value);
}

// Waits until 1 s before the end of the clip, so 3 s for a 4 s clip, and then switches the idle
// once. Another switch needs a new SetSpeedMoveValue(0) call after this one has finished.
engine::Routine PlayerAnimatorController::IdleVariation() {
    _isRandomIdle = true;
    co_await engine::WaitForSeconds{_currentTime - 1.0f};
    int index = 0;
    // Draws again until the index differs from the last one: after 1, only 0 or 2 can follow.
    do {
        index = std::uniform_int_distribution<int>(0, 2)(_random);
    } while (index == _previousIndexAnimation);
    _previousIndexAnimation = index;
    SetRandomIdle(_idLastIdleAnim, false);
    SetRandomIdle(index == 0 ? kFirstIdle : (index == 1 ? kSecondIdle : kThirdIdle), true);
    // Gives the animator time to enter the new state; read at once, the length could still be that
    // of the old clip.
    co_await engine::WaitForSeconds{1.0f};
    _currentTime = animator_ ? animator_->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    engine::Log::Info(" Длина клипа: " + std::to_string(_currentTime));
    _isRandomIdle = false;
}
