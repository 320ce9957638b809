/*
 * Looks up a cost by index and extends the table beyond its end by repeated multiplication.
 */
#include "game/CostValues.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(CostValues) {
    type.Base<engine::SettingsAsset>()
        .Field("OilPumpCosts", &CostValues::OilPumpCosts)
        .Field("multiplyCostOilPump", &CostValues::multiplyCostOilPump);
}
ISLE_TYPE(OilCostValue) { type.Base<CostValues>().Field("speedUpOilVolume", &OilCostValue::speedUpOilVolume); }

float CostValues::Lookup(int index) const {
    if (OilPumpCosts.empty()) return 0;
    if (index < 0) index = 0;
    const int n = static_cast<int>(OilPumpCosts.size());
    if (index < n) return static_cast<float>(OilPumpCosts[index]);
    // With costs 10 and 20 and a multiplier of 2, index 2 gives 20 * 2 = 40 and index 3 gives 20 *
    // 4 = 80.
    const float m = std::pow(multiplyCostOilPump, static_cast<float>(index - n + 1));
    return static_cast<float>(OilPumpCosts.back()) * m;
}
