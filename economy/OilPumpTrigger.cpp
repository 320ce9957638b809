#include "economy/OilPumpTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(Oil) { type.Field("Open", &Oil::Open).Field("OilValue", &Oil::OilValue); }
ISLE_TYPE(OilPumpTrigger) {
    type.Base<engine::Behaviour>()
        .Field("HoleIndex", &OilPumpTrigger::HoleIndex)
        .Field("IndexOil", &OilPumpTrigger::IndexOil)
        .Field("floorNumber", &OilPumpTrigger::floorNumber)
        .Field("maxCountOil", &OilPumpTrigger::maxCountOil);
}

void OilPumpTrigger::SetValueFromSaveData(float percent, bool bought) {
    isBought = bought;
    countOil = maxCountOil * percent;
    if (countOil <= 0) OnOilIsNull.Invoke(this);
}
