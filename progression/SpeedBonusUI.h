#pragma once
#include "progression/BoosterUI.h"

// The HUD button of the speed booster.
class SpeedBonusUI : public BoosterUIOf<SpeedBonusUI> {
public:
    void AdditiveActionOnFirstTakeBonus() override;

protected:
    ValueDTO<int>& Stock() const override;
    ValueDTO<bool>& Found() const override;
    BoosterType Kind() const override { return BoosterType::Speed; }
};
