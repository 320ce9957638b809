#include "economy/IdleIncomeTankOil.h"

#include "economy/IdleIncomeData.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(IdleIncomeData) {
    type.Field("IdleOpen", &IdleIncomeData::IdleOpen)
        .Field("IdleIncome", &IdleIncomeData::IdleIncome)
        .Field("IncomeValue", &IdleIncomeData::IncomeValue);
}
ISLE_TYPE(IdleIncomeTankOil) { type.Base<engine::Behaviour>(); }

void IdleIncomeTankOil::IncomeValue(double value, bool) { oilIncomeValue = value; }
