#pragma once
#include <vector>

#include "engine/scene/SettingsAsset.h"

// An integer table with a growth factor (or a percent) past its last row.
class CostValues : public engine::SettingsAsset {
public:
    std::vector<int> OilPumpCosts;
    float multiplyCostOilPump = 1;

    // The row, or past the table the last row times multiplyCostOilPump^(index - n + 1), in single precision.
    float Lookup(int index) const;
};

// Pump prices; speedUpOilVolume is the exponent rate of the pump capacity.
class OilCostValue : public CostValues {
public:
    float speedUpOilVolume = 0.25f;
};
