/*
 * Maps an enemy kind to its settings and makes a copy of the template they name. Spawn logs and
 * returns null for a kind with no settings or template, so callers must check the result.
 */
#include "game/FactoryEnemies.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/Enemy.h"

ISLE_TYPE(FactoryEnemies) {
    type.Base<engine::SettingsAsset>()
        .Field("_configBeetle", &FactoryEnemies::_configBeetle)
        .Field("_configBlue", &FactoryEnemies::_configBlue)
        .Field("_configRed", &FactoryEnemies::_configRed);
}

ConfigEnemy* FactoryEnemies::GetConfig(TypeEnemy kind) const {
    switch (kind) {
        case TypeEnemy::Spider: return _configBeetle.get();
        case TypeEnemy::Blue: return _configBlue.get();
        case TypeEnemy::Red: return _configRed.get();
        // Ogre has no settings here, so Spawn refuses it.
        default: return nullptr;
    }
}

Enemy* FactoryEnemies::Spawn(TypeEnemy kind, engine::Vector3 position) {
    const ConfigEnemy* config = GetConfig(kind);
    if (!config || !config->PrefabEnemy()) {
        engine::Log::Warning("FactoryEnemies: no settings or template for enemy kind " +
                             std::to_string(static_cast<int>(kind)) + "; nothing spawned");
        return nullptr;
    }
    Enemy* enemy = engine::Instantiate(config->PrefabEnemy(), position, engine::Quaternion::identity());
    if (!enemy) return nullptr;
    // The mark keeps Enemy::Start from switching the new enemy off when the big-enemy flag is off.
    enemy->MarkSpawned();
    // The spawn particles are optional; without them the enemy is returned all the same.
    if (engine::GameObject* particles = config->ParticleSpawn())
        engine::Instantiate(particles, position, engine::Quaternion::identity());
    return enemy;
}
