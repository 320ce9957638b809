/*
 * Holds the tuning of one enemy kind as a settings asset, with defaults for the numbers and read
 * access through small getters.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/scene/SettingsAsset.h"
#include "game/TypeEnemy.h"

// A forward declaration is enough for a pointer and keeps the Enemy header out of this one.
class Enemy;

// One enemy kind's tuning: its template, speeds, health and particles.
class ConfigEnemy : public engine::SettingsAsset {
public:
    engine::Ptr<Enemy> _prefabEnemy;
    ::TypeEnemy _typeEnemy = ::TypeEnemy::Spider;
    float _moveSpeed = 1.0f;
    float _attackSpeed = 1.0f;
    int _health = 1;
    engine::Ptr<engine::GameObject> _particleSpawn;
    engine::Ptr<engine::GameObject> _particleDeath;

    Enemy* PrefabEnemy() const { return _prefabEnemy.get(); }
    ::TypeEnemy TypeEnemy() const { return _typeEnemy; }
    float MoveSpeed() const { return _moveSpeed; }
    float AttackSpeed() const { return _attackSpeed; }
    int Health() const { return _health; }
    // Changes the asset object itself, so whoever shares it reads the new health afterwards.
    void SetHealth(int value) { _health = value; }
    engine::GameObject* ParticleSpawn() const { return _particleSpawn.get(); }
    engine::GameObject* ParticleDeath() const { return _particleDeath.get(); }
};
