#pragma once
#include "progression/BoosterBonusItem.h"

// The speed booster pickup; it turns while it waits.
class SpeedBonusItem : public BoosterBonusItem {
public:
    void Update() override { RotateItem(); }

protected:
    ValueDTO<int>& Stock() const override;
    ValueDTO<bool>& Found() const override;
};
