#pragma once

// Idle tower state inside the level state.
struct IdleIncomeData {
    bool IdleOpen = false;
    int IdleIncome = 0;
    double IncomeValue = 0;
};
