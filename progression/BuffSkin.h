#pragma once
#include <array>

// Per-part bonuses: the part chooses the stat, the worn item's index its level.
class BuffSkin {
public:
    using Levels = std::array<float, 7>;
    static constexpr Levels _massBuffCountIncomeOilValue{0, 0.02f, 0.04f, 0.06f, 0.08f, 0.09f, 0.10f};
    static constexpr Levels _massBuffMoreGemsValue{0, 0.02f, 0.04f, 0.06f, 0.08f, 0.09f, 0.10f};
    static constexpr Levels _massBuffCapacityBagValue{0, 0.05f, 0.07f, 0.09f, 0.11f, 0.13f, 0.15f};
    static constexpr Levels _massBuffPowerDigValue{0, 0.05f, 0.07f, 0.09f, 0.11f, 0.13f, 0.15f};
    static constexpr Levels _massBuffSpeedMovementValue{0, 0.05f, 0.08f, 0.11f, 0.14f, 0.17f, 0.20f};
    // The tables by part number: cap, glasses, body, belt, sneakers.
    static constexpr std::array<const Levels*, 5> _listMassBuffs{
        &_massBuffCountIncomeOilValue, &_massBuffMoreGemsValue, &_massBuffCapacityBagValue,
        &_massBuffPowerDigValue, &_massBuffSpeedMovementValue};

    float BuffCountIncomeOilValue = 0;
    float BuffMoreGemsValue = 0;
    float BuffCapacityBagValue = 0;
    float BuffPowerDigValue = 0;
    float BuffSpeedMovementValue = 0;

    // Sets the part's stat to its level for the item index (replaced, not added). An index past the
    // table gives no bonus; an unknown part changes nothing.
    void GiveBuffSkins(int indexMassBuffsValue, int indexBuff);
    // The table entry of a part for an item index (0 outside the tables).
    static float Level(int part, int index);
};
