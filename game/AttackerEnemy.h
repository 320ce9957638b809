#pragma once
#include "engine/core/Ptr.h"
#include "engine/math/Vector3.h"
#include "toolkit/Singleton.h"

class EnemyDetector;
class PlayerAnimatorController;

// The character's pick attack on enemies: swings while an enemy stands in a box in front of it and it stands still.
class AttackerEnemy : public Singleton<AttackerEnemy> {
public:
    engine::Ptr<EnemyDetector> pick;
    int ground = 0;
    engine::Vector3 offset{0, 0.5f, 0.6f};
    engine::Vector3 size{0.8f, 1.0f, 0.8f};

    bool IsMine() const { return isMine; }
    // The swing animation's hit event: the enemy trigger goes on during a swing at an enemy.
    void PickOn();

    void Awake() override;
    void Update() override;

private:
    PlayerAnimatorController* Animator() const;

    bool isMine = false;
};
