#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Routine.h"
#include "game/EnemyState.h"

class Enemy;
class EnemyMover;
class EnemyAnimation;
class PlayerController;

// Chooses an enemy's state each physics step (chase, reach, attack) and acts on it each frame.
class EnemyStateMachine : public engine::Behaviour {
public:
    engine::Ptr<Enemy> _enemy;
    int _layerPlayer = 1 << 10;

    EnemyState State() const { return _enemyState; }
    bool IsPlayer() const { return _isPlayer; }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void ChangerState();
    void SetIdle();
    engine::Routine Attack();
    // The ray hit the character (or a collider under it).
    bool HitsPlayer(engine::Vector3 origin, engine::Vector3 direction, float length);
    EnemyMover* Mover() const;
    EnemyAnimation* Animation() const;

    EnemyState _enemyState = EnemyState::Idle;
    engine::RaycastHit _raycastHit;
    bool _isAttack = false;
    bool _isPlayer = false;
};
