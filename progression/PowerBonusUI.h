#pragma once
#include "progression/BoosterUI.h"

// The HUD button of the power booster.
class PowerBonusUI : public BoosterUIOf<PowerBonusUI> {
public:
    void AdditiveActionOnFirstTakeBonus() override;

protected:
    ValueDTO<int>& Stock() const override;
    ValueDTO<bool>& Found() const override;
    BoosterType Kind() const override { return BoosterType::Power; }
};
