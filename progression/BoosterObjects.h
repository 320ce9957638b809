#pragma once
#include <vector>

#include "progression/ChestItem.h"
#include "toolkit/Singleton.h"

// The booster pickup templates that chests and quest rewards draw from.
class BoosterObjects : public Singleton<BoosterObjects> {
public:
    std::vector<engine::Ptr<ChestItem>> objects;

    // The template at the clock's millisecond modulo the count; null when there is none.
    static ChestItem* GetRandomItem();
    static ChestItem* GetRandomItem(int millisecond);
};
