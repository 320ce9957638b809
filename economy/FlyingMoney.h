#pragma once
#include <memory>
#include <vector>

// Money that has left the seller's hands but not yet reached the store: a ball in flight, the bills'
// bank, a bill flying to the character. A save or the island's end pays it all in first, so no
// money is lost to a quit at the wrong moment; the later arrival then finds nothing left to pay.
class FlyingMoney {
public:
    using Hold = std::shared_ptr<double>;

    static Hold Keep(double amount);
    // Takes what is still held (0 once paid in).
    static double Take(const Hold& hold);
    // Adds every held amount to the money store at once; returns the sum.
    static double PayAll();
    static double Pending();

private:
    static std::vector<std::weak_ptr<double>>& Holds();
};
