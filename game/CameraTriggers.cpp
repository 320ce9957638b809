/*
 * Connects trigger volumes to the game type and the camera, and adds small helpers for facing the
 * camera and switching the lamp. The mine entrance and the designer event trigger pass straight on
 * to GameController or to the wired event. The corner trigger runs a longer sequence: it turns the
 * view, takes control from the player, tweens the character to the corner and on to an exit point,
 * then Finish gives control back. Its isUsedTrigger flag spans that whole walk.
 */
#include "game/CameraTriggers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenExt.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"
#include "game/StickmanController.h"

ISLE_TYPE(ChangeGameTypeTrigger) { type.Base<engine::Behaviour>().Field("_isDisable", &ChangeGameTypeTrigger::_isDisable); }
ISLE_TYPE(TriggerChangerCamera) {
    type.Base<engine::Behaviour>()
        .Field("_eventChange", &TriggerChangerCamera::_eventChange)
        .Method("ChangeBase", &TriggerChangerCamera::ChangeBase)
        .Method("ChangeMine", &TriggerChangerCamera::ChangeMine);
}
ISLE_TYPE(TriggerRotateCamera) {
    type.Base<engine::Behaviour>().Field("defaultPoint", &TriggerRotateCamera::defaultPoint).Field("sidePoint", &TriggerRotateCamera::sidePoint);
}
ISLE_TYPE(LookAtCamera) {
    type.Base<engine::Behaviour>().Field("lookAtCamera", &LookAtCamera::lookAtCamera).Field("lookOnlyOnAwake", &LookAtCamera::lookOnlyOnAwake);
}
ISLE_TYPE(SafeRotation) { type.Base<engine::Behaviour>(); }
ISLE_TYPE(FlashLight) { type.Base<engine::Behaviour>().Field("_light", &FlashLight::_light).Field("_flashEffect", &FlashLight::_flashEffect); }

namespace {
// Compares world heights with a tolerance of 0.2: 1.0 against 1.15 counts as level, 1.0 against
// 1.3 does not. Passing above or below the entrance therefore changes nothing.
bool SameHeight(const engine::Component* a, const engine::Collider* b) {
    return std::fabs(a->transform()->position().y - b->transform()->position().y) < 0.2f;
}
}  // namespace

void ChangeGameTypeTrigger::OnTriggerEnter(engine::Collider* other) {
    // The game type test makes entering act only from Base, just as leaving acts only from Mine,
    // so repeated contacts do not switch twice.
    if (IsPlayer(other) && GameController::GameType() == GameType::Base && SameHeight(this, other)) GameController::PlayerMine(_isDisable);
}

void ChangeGameTypeTrigger::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other) && GameController::GameType() == GameType::Mine && SameHeight(this, other)) GameController::PlayerBase(true);
}

void TriggerChangerCamera::OnTriggerEnter(engine::Collider* other) {
    // Searching the parents lets a collider on a child of the player's object count as well.
    if (other && other->GetComponentInParent<PlayerController>()) _eventChange.Invoke();
}
void TriggerChangerCamera::ChangeBase() { GameController::ChangeBaseCamera(); }
void TriggerChangerCamera::ChangeMine() {
    GameController::ChangeMineCamera();
    engine::Log::Info("EWQEQWEQWEQWEQWEWQ");
}

void TriggerRotateCamera::OnTriggerEnter(engine::Collider* other) {
    // Ignores further contacts while the scripted walk is running, since the walk itself moves the
    // character through this trigger.
    if (!IsPlayer(other) || isUsedTrigger) return;
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    // The side follows the sign of the trigger's world x: -3 gives Left, while 0 and 4 give Right.
    const CameraRotate r = transform()->position().x < 0 ? CameraRotate::Left : CameraRotate::Right;
    // True means the view has returned to default, so the character leaves by defaultPoint;
    // otherwise it goes on into the side passage.
    const engine::Ptr<engine::Transform> point = CameraFollow::ChangeRotateCamera(r, true) ? defaultPoint : sidePoint;
    isUsedTrigger = true;
    engine::Transform* pt = player->transform();
    const float d = engine::Vector3::Distance(pt->position(), transform()->position());
    EventManager::OnTeleportInteractable.Invoke(false);
    // Kinematic, so that physics does not work against the tweened position.
    if (auto* body = PlayerController::Rigidbody()) body->isKinematic = true;
    player->SetEnabled(false);
    if (auto* stickman = PlayerController::StickmanController())
        if (auto* a = stickman->AnimatorController()) a->SetSpeedMoveValue(1);
    const engine::Ptr<TriggerRotateCamera> self(this);
    const engine::Ptr<engine::Transform> who(pt);
    player->BeginScriptedMove(this, [self] {
        if (self) self->isUsedTrigger = false;
    });
    // Duration grows with distance to keep a steady 2 units a second: 4 units take 2 s.
    engine::TweenExt::DOMove(pt, transform()->position(), d * 0.5f).SetEase(engine::Ease::Linear).OnComplete([self, who, point] {
        if (!self || !who) return;
        // Without an exit point the walk ends at the corner, and control must still be handed
        // back.
        if (!point) {
            self->Finish();
            return;
        }
        const float d2 = engine::Vector3::Distance(who->position(), point->position());
        // The turn is quicker than the walk: for 5 units it takes 1 s against 2.5 s.
        engine::TweenExt::DOLookAt(who.get(), point->position(), d2 / 5.0f);
        engine::TweenExt::DOMove(who.get(), point->position(), d2 * 0.5f).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (self) self->Finish();
        });
    });
}

// Undoes what OnTriggerEnter set up; each path that completes the walk has to come through here,
// or the player stays disabled and kinematic.
void TriggerRotateCamera::Finish() {
    EventManager::OnTeleportInteractable.Invoke(true);
    if (auto* body = PlayerController::Rigidbody()) body->isKinematic = false;
    if (PlayerController* player = PlayerController::Instance()) {
        player->SetEnabled(true);
        player->EndScriptedMove(this);
    }
    isUsedTrigger = false;
}

void LookAtCamera::Start() {
    // A camera assigned beforehand is kept; the main camera is only the fallback.
    if (!lookAtCamera) lookAtCamera = engine::Camera::main();
    if (lookOnlyOnAwake) Face();
}
void LookAtCamera::Update() {
    if (!lookOnlyOnAwake) Face();
}
void LookAtCamera::Face() {
    if (!lookAtCamera) return;
    const engine::Vector3 to = lookAtCamera->transform()->position() - transform()->position();
    // Skips the turn when the camera is practically at this position, where no direction can be
    // derived.
    if (to.sqrMagnitude() > 1e-10f) transform()->SetForward(to);
}

void FlashLight::OnEnable() {
    // The id is kept so that OnDisable can remove this listener; switches raised while the
    // component is disabled do not reach the lamp.
    listener = FlashLightEvents::OnActiveFlashLightCharacter.AddListener(this, [this](bool on) {
        if (_light) _light->SetActive(on);
        if (_flashEffect) _flashEffect->SetActive(on);
    });
}
void FlashLight::OnDisable() { FlashLightEvents::OnActiveFlashLightCharacter.RemoveListener(listener); }
