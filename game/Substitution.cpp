/*
 * Copies the flags stored in a settings asset into ABSettings when Execute is called; the base
 * action does nothing, and AllAB inherits the behaviour of AB.
 */
#include "game/Substitution.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(Substitution) { type.Base<engine::SettingsAsset>(); }
ISLE_TYPE(AB) {
    type.Base<Substitution>()
        .Field("_isSpawnBigEnemies", &AB::_isSpawnBigEnemies)
        .Field("_isSpawnSmallEnemies", &AB::_isSpawnSmallEnemies);
}
ISLE_TYPE(AllAB) { type.Base<AB>(); }
ISLE_TYPE(Control) { type.Base<Substitution>().Field("isReward", &Control::isReward); }

// Writes false as well as true, so a preset can also switch these flags off.
void AB::Execute() {
    if (!ABSettings::Instance()) return;
    ABSettings::SetIsSpawnBigEnemies(_isSpawnBigEnemies);
    ABSettings::SetIsSpawnSmallEnemies(_isSpawnSmallEnemies);
}

void Control::Execute() { ABSettings::SetIsReward(isReward); }
