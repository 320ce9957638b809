#pragma once
#include <string>

// One pet's saved state, an element of the "Pets" file.
struct PetData {
    std::string Pet = "Default";
    bool IsEquip = false;
    bool IsBuy = false;
};
