#pragma once
#include "progression/ChestItem.h"
#include "toolkit/ValueDTO.h"

// A booster pickup: adds one booster to its kind's stock after its flight. In the rewarded-take
// cohort a kind already found may be offered for a video instead.
class BoosterBonusItem : public ChestItem {
public:
    void StartMoveObject(bool moveImmediately) override;
    void OnEndMoveUp() override;

protected:
    virtual ValueDTO<int>& Stock() const = 0;
    virtual ValueDTO<bool>& Found() const = 0;
    virtual bool OffersVideo() const { return true; }
};
