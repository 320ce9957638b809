/*
 * Registers the pet settings' fields with the type registry. The name strings are separate from
 * the member pointers: when a member is renamed its string has to be changed by hand, and the
 * compiler does not notice a mismatch.
 */
#include "progression/PetConfig.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(PetConfig) {
    type.Base<engine::SettingsAsset>()
        .Field("_namePet", &PetConfig::_namePet)
        .Field("_speed", &PetConfig::_speed)
        .Field("_spawnAnimationName", &PetConfig::_spawnAnimationName)
        .Field("_moveAnimationName", &PetConfig::_moveAnimationName)
        .Field("_idleAnimationName", &PetConfig::_idleAnimationName)
        .Field("_cost", &PetConfig::_cost)
        .Field("_petType", &PetConfig::_petType)
        .Field("_minCountGems", &PetConfig::_minCountGems)
        .Field("_maxCountGems", &PetConfig::_maxCountGems)
        .Field("_indexGem", &PetConfig::_indexGem)
        .Field("_timingBuff", &PetConfig::_timingBuff)
        .Field("_imageBuff", &PetConfig::_imageBuff);
}
