/*
 * Declares the calls through which EnemyStateMachine sets animator parameters; move, idle and die
 * are separate flags, so the caller must clear the old one itself.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/Animator.h"

// Drives an enemy's animator by parameter name.
class EnemyAnimation : public engine::Behaviour {
public:
    void Awake() override;
    void AnimationMove(bool state);
    void AnimationIdle(bool state);
    void AnimationDie(bool state);
    void AnimationAttack();

private:
    void SetBool(const char* name, bool state);
    engine::Ptr<engine::Animator> _animator;
};
