#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Saved pump state: bought flag and fill fraction.
struct Oil {
    bool Open = false;
    float OilValue = 0;
};

// An oil pump in a mine floor.
class OilPumpTrigger : public engine::Behaviour {
public:
    int HoleIndex = 0;
    int IndexOil = 0;
    int floorNumber = 0;
    double maxCountOil = 0;
    double countOil = -1;
    bool isBought = false;

    // Fill fraction; 1 while the pump is not set up.
    double GetNewValue() const { return countOil < 0 || maxCountOil <= 0 ? 1.0 : countOil / maxCountOil; }
    double CountOil() const { return countOil; }
    double MaxCountOil() const { return maxCountOil; }
    bool IsBought() const { return isBought; }

    void SetValueFromSaveData(float percent, bool bought);

    engine::Event<OilPumpTrigger*> OnOilIsNull;
};
