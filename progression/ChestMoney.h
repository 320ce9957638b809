#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "progression/ChestItem.h"

// A chest's money: the value of the nearest mine floor times a percentage, paid out over its parts
// as money bills or as coins flying to the character.
class ChestMoney : public ChestItem {
public:
    bool isRigidbodyMoney = false;
    std::vector<engine::Ptr<engine::Transform>> money;
    float percentFromFloorCost = 0;

    void Update() override;
    void StartMoveObject(bool moveImmediately) override;
    void OnEndMoveUp() override;

private:
    void Payout();
    // One part's share of the value, read when the payout starts.
    double Share() const;
    engine::Routine PayBills();
    engine::Routine FlyCoins();

    double share = 0;
};
