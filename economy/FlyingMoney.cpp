/*
 * Tracks money on its way to the store through weak references, while the callers own the amounts.
 * Taking an amount zeroes it, so the arrival and the bulk payment can't both get it: the first
 * takes the money, the second finds 0.
 */
#include "economy/FlyingMoney.h"

#include <algorithm>

#include "game/InventoryController.h"

std::vector<std::weak_ptr<double>>& FlyingMoney::Holds() {
    static std::vector<std::weak_ptr<double>> holds;
    return holds;
}

FlyingMoney::Hold FlyingMoney::Keep(double amount) {
    auto& holds = Holds();
    // Amounts whose owners are all gone are dropped here, so the list does not grow with each
    // sale.
    holds.erase(std::remove_if(holds.begin(), holds.end(), [](const auto& w) { return w.expired(); }), holds.end());
    Hold hold = std::make_shared<double>(amount);
    holds.push_back(hold);
    return hold;
}

double FlyingMoney::Take(const Hold& hold) {
    if (!hold) return 0;
    const double amount = *hold;
    *hold = 0;
    return amount;
}

double FlyingMoney::Pending() {
    double sum = 0;
    for (const auto& w : Holds())
        if (const auto h = w.lock()) sum += *h;
    return sum;
}

double FlyingMoney::PayAll() {
    double sum = 0;
    for (const auto& w : Holds())
        if (const auto h = w.lock()) sum += Take(h);
    auto& holds = Holds();
    holds.erase(std::remove_if(holds.begin(), holds.end(), [](const auto& w) { return w.expired(); }), holds.end());
    // The sum goes in as one change of the store; a zero sum leaves it untouched.
    if (sum != 0) InventoryController::Money.SetValue(InventoryController::Money.Value() + sum);
    return sum;
}
