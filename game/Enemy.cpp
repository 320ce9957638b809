/*
 * Keeps an enemy's health and turns trigger contacts into hits or into a halt of its walk.
 * OnEnable gathers the components and refills health from the settings; a pick contact runs
 * TakeDamage, and the hit that uses up the last point runs Die. Die sets the flag that
 * EnemyStateMachine reads through IsDeath, then removes the object after a pause and a shrink.
 */
#include "game/Enemy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/ABSettings.h"
#include "game/EnemyAnimation.h"
#include "game/EnemyDetector.h"
#include "game/EnemyMover.h"
#include "game/Factories.h"
#include "game/PlayerController.h"
#include "game/PlayerTag.h"

ISLE_TYPE(Enemy) { type.Base<engine::Behaviour>().Field("_config", &Enemy::_config); }

void Enemy::OnEnable() {
    _enemyMover = GetComponent<::EnemyMover>();
    _animation = GetComponent<EnemyAnimation>();
    _skin = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    _defaultMaterials.clear();
    if (_skin)
        for (const auto& m : _skin->sharedMaterials) _defaultMaterials.push_back(m);
    if (_config) {
        _health = _config->Health();
    } else {
        _health = 0;
        engine::Log::Warning("Enemy " + gameObject()->name() + ": no enemy settings; it cannot be hurt");
    }
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(true);
    StartCoroutine(ColliderOnAgain());
}

engine::Routine Enemy::ColliderOnAgain() {
    co_await engine::WaitForSeconds{1.0f};
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(true);
}

void Enemy::Start() {
    // Enemies placed in the scene drop out here when the big-enemy flag is off, so MarkSpawned
    // must be called before Start.
    if (!spawned && !ABSettings::IsSpawnBigEnemies()) gameObject()->SetActive(false);
}

bool Enemy::IsCharacter(const engine::Collider* other) {
    return IsPlayer(other) || other->GetComponent<PlayerController>();
}

void Enemy::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // The pick is tested first, so its volume hurts the enemy and is not taken for the character's
    // touch.
    if (other->GetComponent<EnemyDetector>()) {
        TakeDamage();
    } else if (IsCharacter(other)) {
        if (_enemyMover) _enemyMover->SetInPlayer(true);
    }
}

void Enemy::OnTriggerExit(engine::Collider* other) {
    if (!other || other->GetComponent<EnemyDetector>() || !IsCharacter(other)) return;
    if (_enemyMover) _enemyMover->SetInPlayer(false);
}

void Enemy::TakeDamage() {
    // Hits after death stop here, so they do not run Die again: with health 2, the second hit
    // brings 0 and a third does nothing.
    if (_health <= 0) return;
    Flash();
    engine::Transform* t = transform();
    const PlayerController* player = PlayerController::Instance();
    const float y = player ? player->transform()->position().y - 0.1f : t->position().y;
    // The hop ends half a unit behind the enemy, a little below the character's height: facing +x
    // at x = 4 with the character at y = 2, it lands at x = 3.5, y = 1.9.
    const engine::Vector3 land = engine::Vector3{t->position().x, y, t->position().z} - t->forward() * 0.5f;
    engine::TweenExt::DOJump(t, land, 0.2f, 1, 0.35f);
    --_health;
    if (_health <= 0) Die();
}

void Enemy::Flash() {
    if (!_skin) return;
    const std::vector<engine::Material*> own = _skin->materials();
    for (size_t i = 0; i < own.size(); ++i) {
        const engine::Ptr<engine::Material> material(own[i]);
        const engine::Ptr<engine::Material> original = i < _defaultMaterials.size() ? _defaultMaterials[i] : nullptr;
        engine::Tween::To<engine::Color>([material] { return material ? material->color() : engine::Color::white(); },
                                         [material](engine::Color c) {
                                             if (material) material->SetColor(c);
                                         },
                                         engine::Color::red(), 0.2f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(gameObject())
            .OnComplete([material, original] {
                // A flash that begins during another one starts from a half-red colour and would
                // swing back to it, so the end sets the original colour outright.
                if (material) material->SetColor(original ? original->color() : engine::Color::white());
            });
    }
}

void Enemy::Die() {
    isDeath = true;
    if (Factories* factories = Factories::Instance()) factories->Enemies().clear();
    if (_config && _config->ParticleDeath())
        engine::Instantiate(_config->ParticleDeath(), transform()->position(), engine::Quaternion::identity());
    if (PlayerController* player = PlayerController::Instance())
        if (engine::Material* skin = player->SkinMaterial()) skin->SetColor(engine::Color::white());
    const engine::Ptr<Enemy> self(this);
    // About 1.65 seconds pass from death to removal: 1.25 of waiting, then 0.4 of shrinking. Both
    // callbacks check self because the enemy may be destroyed earlier.
    engine::Tween::DelayedCall(1.25f, [self] {
        if (!self) return;
        engine::TweenExt::DOScale(self->transform(), 0.0f, 0.4f).OnComplete([self] {
            if (self) engine::Object::Destroy(self->gameObject());
        });
    }).SetTarget(gameObject());
}
