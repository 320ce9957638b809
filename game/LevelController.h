#pragma once
#include <string>
#include <vector>

#include "economy/IdleIncomeTrigger.h"
#include "economy/OilPumpTrigger.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/LiftController.h"
#include "game/RandomizeGemsSpawn.h"
#include "game/SecretFloorRandomize.h"
#include "progression/ChestSpawner.h"
#include "progression/OpenableLevelEnvironment.h"
#include "shell/BirdsController.h"

#include "game/ILevelInitialize.h"

// One mine floor: its ground pieces and pumps.
struct PartOfFloor {
    std::vector<engine::Ptr<RandomizeGemsSpawn>> Ground;
    std::vector<engine::Ptr<OilPumpTrigger>> Pumps;
};

// The island's model: floors, openable things, chests, secret floors, idle tower and lifts.
class LevelController : public engine::Behaviour {
public:
    std::vector<::PartOfFloor> PartOfFloor;
    std::vector<engine::Ptr<OpenableLevelEnvironment>> LevelEnvironments;
    engine::Ptr<IdleIncomeTrigger> IdleIncomeBase;
    engine::Ptr<::ChestSpawner> ChestSpawner;
    engine::Ptr<::SecretFloorRandomize> SecretFloorRandomize;
    BirdOnLevel birdsPoints;
    std::vector<engine::Ptr<LiftController>> lifts;
    engine::Ptr<engine::GameObject> TankIncome;
    engine::Ptr<engine::Text> islandNumber;
    std::string textOnPlate;
    int CountFloor = 1;

    std::vector<engine::Ptr<OilPumpTrigger>> oils;
    int countOil = 0;

    // Prepares the derived fields when the scene did not store them.
    void Awake() override;

    void OpenFirstFloors();
    void OilSubscribe();
    double GetCostOpenedFloor() const;
    double GetCostOnlyOpenFloor(int floor) const;
    double GetCostOnlyOpenFloor() const;
    double GetCostOnlyPreviousOpenFloor() const;
    double GetAllLevelMoney() const;
    float GetPercentFromOil() const;
    void FirstRandomizeMaterialInGround();
    void SetTextIslandNumber(int number);
    void InitializeLevel();
    // Per floor "{0} floor: Oil = {1}; Gem = {2}; summ {3}" to the log.
    void CountMoney() const;

    int FloorCount() const { return static_cast<int>(PartOfFloor.size()); }

private:
    void OnPumpEmpty(OilPumpTrigger* pump);
    static double OilPrice(int oilKind);
};
