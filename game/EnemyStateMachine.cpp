/*
 * Decides in FixedUpdate and acts in Update, with _enemyState as the link between them.
 * ChangerState casts rays for the character: a long one ahead or behind starts the chase, a short
 * slanted one starts the attack. _isPlayer records that the character is in reach and _isAttack
 * that an attack routine is waiting, so whatever stops the routines must clear _isAttack as well.
 */
#include "game/EnemyStateMachine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "game/Enemy.h"
#include "game/EnemyAnimation.h"
#include "game/EnemyMover.h"
#include "game/PlayerController.h"

ISLE_TYPE(EnemyStateMachine) {
    type.Base<engine::Behaviour>()
        .Field("_enemy", &EnemyStateMachine::_enemy)
        .Field("_layerPlayer", &EnemyStateMachine::_layerPlayer);
}

using engine::Vector3;

void EnemyStateMachine::Awake() {
    if (!_enemy) _enemy = GetComponent<Enemy>();
    if (!_enemy) engine::Log::Warning("EnemyStateMachine " + gameObject()->name() + ": no enemy; it stands still");
}

EnemyMover* EnemyStateMachine::Mover() const { return _enemy ? _enemy->EnemyMover() : nullptr; }
EnemyAnimation* EnemyStateMachine::Animation() const { return _enemy ? _enemy->Animation() : nullptr; }

bool EnemyStateMachine::HitsPlayer(Vector3 origin, Vector3 direction, float length) {
    return engine::Physics::Raycast(origin, direction, _raycastHit, length, _layerPlayer) && _raycastHit.collider &&
           _raycastHit.collider->GetComponentInParent<PlayerController>();
}

void EnemyStateMachine::FixedUpdate() { ChangerState(); }

void EnemyStateMachine::ChangerState() {
    if (!_enemy) return;
    const PlayerController* player = PlayerController::Instance();
    const engine::Transform* t = transform();
    const Vector3 e = t->position(), u = t->up(), f = t->forward();
    // Without a character, during a lift ride or on another floor the enemy rests: with the
    // character at y = 3 and the enemy at y = 2, the gap of 1 exceeds 0.9.
    if (!player || player->InLift || std::fabs(player->transform()->position().y - e.y) > 0.9f) {
        _enemyState = EnemyState::Idle;
        if (EnemyMover* mover = Mover()) mover->Stop();
        return;
    }
    if (_enemy->IsDeath()) {
        _enemyState = EnemyState::Death;
        return;
    }
    const Vector3 eye = e + u * 0.5f;
    const bool seen = engine::Physics::Raycast(eye, f, _raycastHit, 3.0f, _layerPlayer) ||
                      engine::Physics::Raycast(eye, -f, _raycastHit, 3.0f, _layerPlayer);
    // While the character is in reach, seeing it must not restart the chase, or the waiting attack
    // would be cancelled at each physics step.
    if (seen && !_isPlayer) {
        StopAllCoroutines();
        _isAttack = false;
        _enemyState = EnemyState::Move;
        if (EnemyMover* mover = Mover()) mover->IsMove = true;
    }
    // The ray starts one unit up and slants 45 degrees upwards ahead. A miss keeps the present
    // state; with _isPlayer cleared, the next step that sees the character goes back to Move.
    if (!engine::Physics::Raycast(e + u, f + u, _raycastHit, 1.0f, _layerPlayer)) {
        _isPlayer = false;
        return;
    }
    if (!_raycastHit.collider || !_raycastHit.collider->GetComponentInParent<PlayerController>()) return;
    _isPlayer = true;
    if (EnemyAnimation* a = Animation()) {
        a->AnimationIdle(true);
        a->AnimationMove(false);
    }
    if (EnemyMover* mover = Mover()) mover->Stop();
    _enemyState = EnemyState::Attack;
}

void EnemyStateMachine::SetIdle() {
    _isPlayer = false;
    StopAllCoroutines();
    // A stopped routine does not reach its last line, so the flag is cleared by hand; otherwise
    // Update would start no further attack.
    _isAttack = false;
    if (EnemyMover* mover = Mover()) mover->Stop();
    if (EnemyAnimation* a = Animation()) {
        a->AnimationIdle(true);
        a->AnimationMove(false);
    }
}

void EnemyStateMachine::Update() {
    if (!_enemy) return;
    switch (_enemyState) {
        case EnemyState::Idle:
            SetIdle();
            break;
        case EnemyState::Move:
            if (EnemyMover* mover = Mover()) mover->Move(_enemy->Config() ? _enemy->Config()->MoveSpeed() : 0.0f);
            if (EnemyAnimation* a = Animation()) a->AnimationMove(true);
            break;
        case EnemyState::Attack:
            if (!_isAttack) StartCoroutine(Attack());
            break;
        case EnemyState::Death:
            if (EnemyMover* mover = Mover()) mover->Stop();
            // This repeats each frame while the state is Death, so it also undoes a late switch-on
            // by Enemy::ColliderOnAgain.
            if (auto* sphere = _enemy->GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
            if (EnemyAnimation* a = Animation()) {
                a->AnimationIdle(false);
                a->AnimationMove(false);
                a->AnimationDie(true);
            }
            break;
    }
}

engine::Routine EnemyStateMachine::Attack() {
    _isAttack = true;
    // AttackSpeed is used as the seconds before the blow: 1.5 gives a blow about every 1.5 seconds
    // while the state stays Attack. The ray is cast after the wait, so a character that has moved
    // out of its path is not hit.
    co_await engine::WaitForSeconds{_enemy && _enemy->Config() ? _enemy->Config()->AttackSpeed() : 1.0f};
    // A wait that outlives the enemy's death lands no blow.
    if (_enemy && !_enemy->IsDeath()) {
        if (EnemyAnimation* a = Animation()) a->AnimationAttack();
        const engine::Transform* t = transform();
        if (HitsPlayer(t->position() + t->up(), t->forward() + t->up(), 3.0f))
            if (PlayerController* player = PlayerController::Instance())
                player->TakeDamage(player->transform()->position() + t->forward() * 0.4f);
    }
    _isAttack = false;
}
