/*
 * Registers the enemy settings by name for the reflection system; the Enemy header is included
 * because the class header only declares that type.
 */
#include "game/ConfigEnemy.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Enemy.h"

ISLE_TYPE(ConfigEnemy) {
    type.Base<engine::SettingsAsset>()
        .Field("_prefabEnemy", &ConfigEnemy::_prefabEnemy)
        .Field("_typeEnemy", &ConfigEnemy::_typeEnemy)
        .Field("_moveSpeed", &ConfigEnemy::_moveSpeed)
        .Field("_attackSpeed", &ConfigEnemy::_attackSpeed)
        .Field("_health", &ConfigEnemy::_health)
        .Field("_particleSpawn", &ConfigEnemy::_particleSpawn)
        .Field("_particleDeath", &ConfigEnemy::_particleDeath);
}
