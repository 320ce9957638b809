#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenHandle.h"

// Walks an enemy along its floor towards the character.
class EnemyMover : public engine::Behaviour {
public:
    bool IsMove = true;
    bool IsRotate = false;
    bool InPlayer = false;

    void OnEnable() override;
    // Turns towards and steps to the character's x at its feet, on the enemy's own z.
    void Move(float speed);
    void Stop() { IsMove = false; }
    // Touching the character halts the walk; leaving it resumes.
    void SetInPlayer(bool value);

private:
    engine::Transform* Target();

    engine::Ptr<engine::Rigidbody> _rigidbody;
    engine::Ptr<engine::Transform> _targetToMove;
    engine::Vector3 _posTarget;
    engine::TweenHandle rotateTween;
};
