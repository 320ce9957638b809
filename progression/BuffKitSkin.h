#pragma once
#include <array>

// Outfit bonuses: an item's index chooses the stat, the five worn items add up.
class BuffKitSkin {
public:
    static constexpr float YELLOW_BUFF = 0.02f;
    static constexpr float RED_BUFF = 0.03f;
    static constexpr float GREEN_BUFF = 0.04f;
    static constexpr float BLUE_BUFF = 0.04f;
    static constexpr float DARKGREEN_BUFF = 0.02f;
    static constexpr float VIOLET_BUFF = 0.02f;

    // The amount the shop's label shows per item index.
    static constexpr std::array<float, 7> _listBuff{0, 0.02f, 0.03f, 0.04f, 0.04f, 0.02f, 0.02f};

    float BuffMoreGemsValue = 0;
    float BuffPowerDigValue = 0;
    float BuffSpeedMovementValue = 0;
    float BuffCapacityBagValue = 0;
    float BuffCountIncomeIdleValue = 0;
    float BuffCountIncomeMineValue = 0;

    // Item index 1..6 adds its amount to its stat; any other index does nothing.
    void GiveBuffSetSkins(int skinsIndex);
    // Item index 1..6 takes its amount off its stat, never from 0; any other index does nothing.
    void PutAwayBuffSetSkins(int previousIndex);
    // The label's amount for an item index (0 outside the list).
    static float ListBuff(int index);
};
