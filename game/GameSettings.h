/*
 * Holds the game's economy and tuning data in one singleton and hands it out through static
 * getters, so callers need no instance of their own. InventoryController draws on it to fill and
 * size the player's stores, to price their contents and to work out the portions sold. Tables are
 * addressed by plain index, so the order of their entries is part of the data's meaning.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/BalanceData.h"
#include "game/CostValues.h"
#include "game/GemsObject.h"
#include "game/SecretFloorObject.h"
#include "game/SettingsUpgradeObject.h"
#include "game/ShopSettings.h"
#include "progression/OpenableLevelEnvironment.h"
#include "toolkit/Singleton.h"

// The idle tower's settings and levels.
struct IdleIncome {
    int maxSizeTank = 0;
    float barrierShowDialogWindow = 0;
    engine::Ptr<SettingsUpgradeObject> LevelConfigIncome;
};

// The economy's balance tables and tuning values. Lookups never fail: a missing table reads as zeros
// (reported once when the scene loads) and an index below 0 counts as 0.
class GameSettings : public Singleton<GameSettings> {
public:
    int startMoney = 0;
    // Whole units per oil kind; StartOil() hands the starting oil out as doubles because the
    // stores hold fractions.
    std::vector<int> startOil;
    float multiplyBalonScale = 0;
    float maxScale = 0;
    float multiplyCost = 0;
    float speedStairs = 1.5f;
    std::vector<int> oilValues;
    float multiplyOilValue = 0;
    float pauseTick = 0;
    float oilSpeedAnimation = 0;
    engine::Ptr<OilCostValue> oilPumpCosts;
    float percentOpenNextLevel = 0;
    engine::Ptr<CostValues> costOpenLevel;
    std::vector<engine::Ptr<OpenableLevelEnvironment>> chestPrefabs;
    float liftSpeed = 0;
    OilShopSettings oilShop;
    ShopSettings gemShop;
    IdleIncome idleIncome;
    float timeFallingShardOfGround = 0;
    engine::Ptr<GemsObject> gems;
    engine::Ptr<engine::GameObject> teleport;
    engine::Ptr<engine::GameObject> pet;
    engine::Ptr<engine::GameObject> doubleGems;
    engine::Ptr<CostValues> LevelFloorUpgrade;
    float additiveCostFloorOpen = 0;
    engine::Ptr<CostValues> HealthShardGround;
    std::vector<engine::Ptr<engine::Material>> groundShardLevel;
    std::vector<engine::Ptr<SecretFloorObject>> SecretPrefabs;
    engine::Ptr<SettingsUpgradeObject> LevelBalonUpgrade;
    engine::Ptr<SettingsUpgradeObject> LevelPickUpgrade;

    void Awake() override;
    void SetAbTest(const BalanceData& balance);

    static SettingsUpgrade GetPick(int level);
    static SettingsUpgrade GetBalon(int level);
    static SettingsUpgrade GetIdleIncome(int level);
    static double CostMinePump(int index);
    static int StartHealthGround(int index);
    static bool CostOpenLevel(int index, double& cost);
    static bool GetFloor(int index, double& cost);
    static double GetOilQuantityByFloorAndHoleIndex(int floorIndex, int holeIndex);
    static double StartMoney();
    // InventoryController also falls back to this when a save carries an empty oil list, not only
    // on a first start.
    static std::vector<double> StartOil();

    // The position in this table is the gem kind used by the gem store and by GemDropped, so
    // inserting or reordering entries changes what saved counts refer to. Callers check for null.
    static const std::vector<GemUtils>* GemsUtil();
    static const std::vector<int>* OilValues();
    static const OilShopSettings* OilShop();
    static const ShopSettings* GemShop();
    static float PercentOpenNextLevel();
    static float MultiplyOilValue();
    static float AdditiveCostFloorOpen();
    static float StairsSpeed();
    static float TimeFallingShardOfGround();
    static float MultiplyBalonScale();
    static float MaxBalonScale();
    static float OilSpeedAnimation();
    // Sets the size of one sale portion in InventoryController: with 0.1, a gem sale aims at a
    // tenth of all carried gems.
    static float ShopCost();
    static float PauseTick();
    static float LiftSpeed();
    static int MaxSizeTank();
    static float BarrierShowWindow();
    static float MultiplyFloorUpgrade();
    static engine::GameObject* Teleport();
    static engine::GameObject* Pet();
    static engine::GameObject* DoubleGems();
    // Returned by value, so a caller may shuffle or shrink its list without altering the settings'
    // own vector.
    static std::vector<engine::Ptr<OpenableLevelEnvironment>> GetChestPrefabs();
    static std::vector<engine::Ptr<SecretFloorObject>> GetSecretPrefabs();
    static engine::Material* GroundShardLevel(int id);
    static int CountGroundMaterial();
};
