/*
 * Registers the idle tower's three state fields by name with the type registry.
 */
#include "economy/IdleIncomeData.h"

#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(IdleIncomeData) {
    type.Field("IdleOpen", &IdleIncomeData::IdleOpen)
        .Field("IdleIncome", &IdleIncomeData::IdleIncome)
        .Field("IncomeValue", &IdleIncomeData::IncomeValue);
}
