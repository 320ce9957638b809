/*
 * Registers the balance tables under fixed names with the reflection system, so a new table needs
 * both a member in the class and a Field line here.
 */
#include "game/BalanceData.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(BalanceData) {
    type.Base<engine::SettingsAsset>()
        .Field("gems", &BalanceData::gems)
        .Field("oilPumpCosts", &BalanceData::oilPumpCosts)
        .Field("costOpenLevel", &BalanceData::costOpenLevel)
        .Field("oilShop", &BalanceData::oilShop)
        .Field("idleIncome", &BalanceData::idleIncome)
        .Field("LevelFloorUpgrade", &BalanceData::LevelFloorUpgrade)
        .Field("HealthShardGround", &BalanceData::HealthShardGround)
        .Field("LevelBalonUpgrade", &BalanceData::LevelBalonUpgrade)
        .Field("LevelPickUpgrade", &BalanceData::LevelPickUpgrade);
}
