/*
 * Steps an enemy towards the character each time EnemyStateMachine calls Move. The target is
 * looked up again until the character exists, and either IsMove being off or InPlayer being on
 * holds the step back.
 */
#include "game/EnemyMover.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "game/PlayerController.h"

ISLE_TYPE(EnemyMover) { type.Base<engine::Behaviour>(); }

void EnemyMover::OnEnable() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    PlayerController* player = PlayerController::Instance();
    _targetToMove = player ? player->transform() : nullptr;
}

engine::Transform* EnemyMover::Target() {
    // The character may be created after the enemy.
    if (!_targetToMove)
        if (PlayerController* player = PlayerController::Instance()) _targetToMove = player->transform();
    return _targetToMove.get();
}

void EnemyMover::Move(float speed) {
    const engine::Transform* target = Target();
    if (!target) return;
    engine::Transform* t = transform();
    _posTarget = {target->position().x, target->position().y - 0.1f, t->position().z};
    if (!IsMove || InPlayer) return;
    if (IsRotate) {
        // Each frame's turn replaces the last one, which it would overrule anyway.
        rotateTween.Kill();
        rotateTween = engine::TweenExt::DOLookAt(t, _posTarget, speed / 3.0f);
    }
    // MoveTowards stops at the target instead of passing it; at speed 3 and a frame of 0.02
    // seconds the step is at most 0.06.
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), _posTarget, speed * engine::Time::deltaTime()));
}

void EnemyMover::SetInPlayer(bool value) {
    IsMove = !value;
    IsRotate = !value;
    InPlayer = value;
}
