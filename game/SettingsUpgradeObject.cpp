/*
 * Registers the upgrade table types and looks up the cost and yield of a level. Levels inside the
 * table come straight from their row, and later ones are scaled from the last row.
 */
#include "game/SettingsUpgradeObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(SettingsUpgrade) {
    type.Field("Cost", &SettingsUpgrade::Cost).Field("ProductionUpgrade", &SettingsUpgrade::ProductionUpgrade);
}
ISLE_TYPE(SettingsUpgradeObject) {
    type.Base<engine::SettingsAsset>()
        .Field("Upgrade", &SettingsUpgradeObject::Upgrade)
        .Field("Multiply", &SettingsUpgradeObject::Multiply);
}

SettingsUpgrade ExtensionSettingsUpgrade::GetWithLevel(const std::vector<SettingsUpgrade>& rows, int level, float multiply) {
    if (rows.empty()) return {};
    if (level < 0) level = 0;
    const int n = static_cast<int>(rows.size());
    if (level < n) return rows[level];
    // With 3 rows, multiply 2 and level 4 the power is 4 - 3 + 1 = 2, so a last cost of 100
    // becomes 400.
    const float m = std::pow(multiply, static_cast<float>(level - n + 1));
    const SettingsUpgrade& last = rows.back();
    return {last.Cost * m, last.ProductionUpgrade * m};
}
