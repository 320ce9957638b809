#pragma once
#include "progression/BoosterBonusItem.h"

// The double-gem booster pickup; it turns and is never offered for a video.
class DoubleGemBonusItem : public BoosterBonusItem {
public:
    void Update() override { RotateItem(); }

protected:
    ValueDTO<int>& Stock() const override;
    ValueDTO<bool>& Found() const override;
    bool OffersVideo() const override { return false; }
};
