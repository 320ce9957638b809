/*
 * Groups references to cost, gem, oil and upgrade tables in one settings asset, so that a whole
 * balance set can be handed over as a single object; any reference may be unset.
 */
#pragma once
#include "engine/core/Ptr.h"
#include "engine/scene/SettingsAsset.h"
#include "game/CostValues.h"
#include "game/GemsObject.h"
#include "game/SettingsUpgradeObject.h"

// A second set of the swappable balance tables.
class BalanceData : public engine::SettingsAsset {
public:
    engine::Ptr<GemsObject> gems;
    engine::Ptr<OilCostValue> oilPumpCosts;
    engine::Ptr<CostValues> costOpenLevel;
    engine::Ptr<CostValues> oilShop;
    engine::Ptr<SettingsUpgradeObject> idleIncome;
    engine::Ptr<CostValues> LevelFloorUpgrade;
    engine::Ptr<CostValues> HealthShardGround;
    engine::Ptr<SettingsUpgradeObject> LevelBalonUpgrade;
    engine::Ptr<SettingsUpgradeObject> LevelPickUpgrade;
};
