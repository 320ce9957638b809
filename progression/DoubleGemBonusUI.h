/*
 * Supplies the double-gem specifics that the shared booster button asks for through virtual calls:
 * stock, found flag, kind and availability.
 */
#pragma once
#include "progression/BoosterUI.h"

// The HUD button of the double-gem booster.
class DoubleGemBonusUI : public BoosterUIOf<DoubleGemBonusUI> {
public:
    void AdditiveActionOnFirstTakeBonus() override;

protected:
    ValueDTO<int>& Stock() const override;
    ValueDTO<bool>& Found() const override;
    BoosterType Kind() const override { return BoosterType::DoubleGem; }
    bool IsAvailable() const override;
};
