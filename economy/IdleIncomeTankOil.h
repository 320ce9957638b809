#pragma once
#include "engine/core/Component.h"

// The idle tower's tank.
class IdleIncomeTankOil : public engine::Behaviour {
public:
    double oilIncomeValue = 0;
    void IncomeValue(double value, bool isShowMessage);
};
