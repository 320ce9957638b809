#pragma once
#include "game/BalanceData.h"
#include "toolkit/Singleton.h"

// Swaps the balance tables of the GameSettings on its own object.
class ChangeBalanceVersion : public Singleton<ChangeBalanceVersion> {
public:
    engine::Ptr<BalanceData> newBalance;
    engine::Ptr<BalanceData> defaultBalance;

    void SetNewBalance();
    void SetDefaultBalance();
    static void ABSetNewBalance();
};
