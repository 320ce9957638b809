/*
 * Looks through the listed enemies for one that is not an Ogre, passing over entries already
 * destroyed.
 */
#include "game/Factories.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Enemy.h"

ISLE_TYPE(Factories) { type.Base<engine::Behaviour>().Field("_factoryEnemies", &Factories::_factoryEnemies); }

bool Factories::HasSmallEnemy() const {
    for (const auto& enemy : _enemies) {
        if (!enemy) continue;  // destroyed without dying: no longer there
        const ConfigEnemy* config = enemy->Config();
        // An enemy without settings counts as small.
        if (!config || config->TypeEnemy() != TypeEnemy::Ogre) return true;
    }
    return false;
}
