/*
 * Looks up the enemy's animator once in Awake and passes state changes to it as named parameters;
 * without an animator the calls do nothing.
 */
#include "game/EnemyAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(EnemyAnimation) { type.Base<engine::Behaviour>(); }

void EnemyAnimation::Awake() {
    _animator = GetComponentInChildren<engine::Animator>(true);
    if (!_animator) engine::Log::Warning("EnemyAnimation " + gameObject()->name() + ": no animator; the enemy is not animated");
}

void EnemyAnimation::SetBool(const char* name, bool state) {
    if (_animator) _animator->SetBool(name, state);
}

void EnemyAnimation::AnimationMove(bool state) { SetBool("isMove", state); }
void EnemyAnimation::AnimationIdle(bool state) { SetBool("isIdle", state); }
void EnemyAnimation::AnimationDie(bool state) { SetBool("isDie", state); }

// Attack is a trigger and not a bool, so the caller has no state to switch off afterwards.
void EnemyAnimation::AnimationAttack() {
    if (_animator) _animator->SetTrigger("isAttack");
}
