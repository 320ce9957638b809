#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/routines/Routine.h"
#include "game/ConfigEnemy.h"

class EnemyMover;
class EnemyAnimation;

// An enemy's health, its contacts with the pick and the character, and its death.
class Enemy : public engine::Behaviour {
public:
    engine::Ptr<ConfigEnemy> _config;

    ConfigEnemy* Config() const { return _config.get(); }
    ::EnemyMover* EnemyMover() const { return _enemyMover.get(); }
    EnemyAnimation* Animation() const { return _animation.get(); }
    bool IsDeath() const { return isDeath; }
    int health() const { return _health; }
    // Made by the factory (not placed in the scene): stays active whatever the big-enemy flag says.
    void MarkSpawned() { spawned = true; }

    // One pick hit: a red flash, a hop back and one point of health; nothing once health is gone.
    void TakeDamage();

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Flash();
    void Die();
    engine::Routine ColliderOnAgain();
    static bool IsCharacter(const engine::Collider* other);

    engine::Ptr<::EnemyMover> _enemyMover;
    engine::Ptr<EnemyAnimation> _animation;
    engine::Ptr<engine::SkinnedMeshRenderer> _skin;
    std::vector<engine::Ptr<engine::Material>> _defaultMaterials;
    int _health = 0;
    bool isDeath = false;
    bool spawned = false;
};
