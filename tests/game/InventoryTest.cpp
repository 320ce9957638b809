/*
 * Checks how the oil, gem and money stores are built, sold from, scaled to the tank and restored
 * from a save. The stores are static members of InventoryController, so each test calls
 * BuildStores first and then overwrites the values it needs. Tank size is static too and is set
 * before the calls whose results depend on it.
 */
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"

#include <cmath>

namespace game_test {

class Inventory : public GameCoreFixture {};

TEST_F(Inventory, FirstStartUsesStartingValues) {
    InventoryController::BuildStores();
    EXPECT_EQ(InventoryController::Money.Value(), 0);
    EXPECT_EQ(InventoryController::Oil.Value(), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 0}));
    // The tank needs a capacity here: with empty cells and room for oil, OilTake is expected to
    // allow more.
    InventoryController::maxOilTankValue = 50;
    EXPECT_TRUE(InventoryController::OilTake());
}

TEST_F(Inventory, SalePortionsOfOilAndGems) {
    InventoryController::BuildStores();
    settings->multiplyCost = 0.1f;
    InventoryController::maxOilTankValue = 50;  // capacity 100
    InventoryController::Oil.SetValue({0.5, 3});
    EXPECT_EQ(InventoryController::GetOilValue(), 3);
    double taken = 0;
    EXPECT_EQ(InventoryController::GetIndexOil(taken, 2), 1);
    EXPECT_NEAR(taken, 3, 1e-9);  // portion 5 exceeds the cell: emptied whole
    // Cell 0 still holds 0.5, yet nothing is sold: both the returned index and the amount become
    // -1.
    EXPECT_EQ(InventoryController::GetIndexOil(taken, 2), -1);
    EXPECT_EQ(taken, -1);
    int gemsTaken = 0;
    InventoryController::Gems.SetValue({7, 0});
    EXPECT_EQ(InventoryController::GetIndexGem(gemsTaken), 0);
    EXPECT_EQ(gemsTaken, 1);
    // At 0.1, 30 gems give a portion of 3, whereas the 7 above would give 0.7 and still sells one
    // whole gem.
    InventoryController::Gems.SetValue({0, 30});
    EXPECT_EQ(InventoryController::GetIndexGem(gemsTaken), 1);
    EXPECT_EQ(gemsTaken, 3);
}

TEST_F(Inventory, CarriedOilIsScaledIntoTheTank) {
    InventoryController::BuildStores();
    InventoryController::maxOilTankValue = 100;
    // The load of 300 exceeds the usable 200, so each cell shrinks by 200/300: 200 becomes 133.333
    // and 100 becomes 66.667, keeping their ratio.
    InventoryController::Oil.SetValue({200, 100, 0});
    InventoryController::RecalculatedOilValue();
    const auto& oil = InventoryController::Oil.Value();
    EXPECT_NEAR(oil[0], 133.333, 1e-3);
    EXPECT_NEAR(oil[1], 66.667, 1e-3);
}

// The jar's fill: the carried oil over the usable capacity; a tank without capacity reads empty.
TEST_F(Inventory, TankFullnessWithAndWithoutCapacity) {
    InventoryController::BuildStores();
    const struct {
        double capacity;
        std::vector<double> oil;
        float fullness;
    } cases[] = {{50, {25, 25, 0}, 0.5f}, {50, {0, 0, 0}, 0.0f}, {0, {0, 0, 0}, 0.0f}, {0, {5, 0, 0}, 0.0f}};
    for (const auto& c : cases) {
        InventoryController::maxOilTankValue = c.capacity;
        InventoryController::Oil.SetValue(c.oil);
        const float f = InventoryController::OilValueFullness();
        // Dividing by a zero capacity would give NaN for 0/0 and infinity for 5/0.
        EXPECT_TRUE(std::isfinite(f)) << c.capacity;
        EXPECT_FLOAT_EQ(f, c.fullness) << c.capacity;  // the usable capacity is twice the tank value
    }
}

TEST_F(Inventory, ARecordWithoutStoresOrWithWrongArraysGivesUsableStores) {
    // A developer-menu write before any full save holds no stores at all.
    SaveData debugOnly;
    debugOnly.isOpenDebug = true;
    SaveDataManager::SetNewGameData(debugOnly);
    settings->startOil = {5, 6};
    InventoryController::BuildStores();
    EXPECT_EQ(InventoryController::Oil.Value(), (std::vector<double>{5, 6}));
    EXPECT_EQ(InventoryController::Gems.Value().size(), 2u);

    // Each field is repaired on its own: Money survives, null oil falls back to startOil, and four
    // gem counts are cut to the first two.
    engine::PlayerPrefs::SetString("game", R"({"indexLevel":3,"currency":{"Money":42,"Oil":null,"GemsIndex":[1,2,3,4]}})");
    // The string was written straight to PlayerPrefs, so the record cached earlier must be dropped
    // for BuildStores to see it.
    SaveDataManager::ResetCache();
    InventoryController::BuildStores();
    EXPECT_EQ(InventoryController::Money.Value(), 42);
    EXPECT_EQ(InventoryController::Oil.Value(), (std::vector<double>{5, 6}));
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{1, 2}));
}

}  // namespace game_test
