#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "toolkit/ValueDTO.h"

// The player's stores (static observable values, rebuilt on every island) and the tank arithmetic.
class InventoryController : public engine::Behaviour {
public:
    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline ValueDTO<double> Money{0.0};
    static inline ValueDTO<std::vector<double>> Oil;
    static inline ValueDTO<std::vector<int>> Gems;
    static inline ValueDTO<bool> TeleportStone{false};
    static inline ValueDTO<bool> Pet{false};
    static inline ValueDTO<bool> OpenPower{false};
    static inline ValueDTO<bool> OpenSpeed{false};
    static inline ValueDTO<bool> OpenDoubleGem{false};
    static inline ValueDTO<int> PowerBonus{0};
    static inline ValueDTO<int> SpeedBonus{0};
    static inline ValueDTO<int> DoubleGemBonus{0};
    static inline double maxOilTankValue = 0;
    static inline int multiplyOilCapacity = 2;

    void Awake() override;

    // Makes new stores and fills them from the save or from the starting values.
    static void BuildStores();

    static double MaxOilVolume() { return maxOilTankValue * multiplyOilCapacity; }
    static double GetOilValue();
    static double GetUnusedOil() { return MaxOilVolume() - GetOilValue(); }
    static bool OilTake() { return GetUnusedOil() >= 1.0; }
    static float OilValueFullness();
    static double CountGems();
    static double GetCostInInventory();
    // One sale portion of oil; the kind's index, or -1 (value -1) when nothing is carried.
    static int GetIndexOil(double& value, double maxTime);
    // One sale portion of gems; the kind's index, or -1 (value 0) when none are carried.
    static int GetIndexGem(int& value);
    // Scales every oil kind down in proportion when the carried oil exceeds the tank.
    static void RecalculatedOilValue();
};
