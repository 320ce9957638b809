/*
 * Points the shared pickup logic at the power booster's inventory entries.
 */
#pragma once
#include "progression/BoosterBonusItem.h"

// The power booster pickup.
class PowerBonusItem : public BoosterBonusItem {
protected:
    ValueDTO<int>& Stock() const override;
    ValueDTO<bool>& Found() const override;
};
