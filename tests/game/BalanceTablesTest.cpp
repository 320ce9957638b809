/*
 * Checks the GameSettings lookups at and beyond the edges of their tables: negative levels, levels
 * past the last row, empty tables and results too large for an int. The settings object comes from
 * the fixture, and some tests fill in its fields first.
 */
#include "game/GameCoreFixture.h"

namespace game_test {

class BalanceTables : public GameCoreFixture {};

TEST_F(BalanceTables, UpgradeTablesExtendPastTheLastRow) {
    const struct {
        int level;
        double cost, damage;
    } cases[] = {{0, 5, 1}, {2, 20, 4}, {3, 40, 8}, {5, 160, 32}, {-1, 5, 1}};
    // From level 2 on both values double per level: 20 at 2, 40 at 3, 20 * 8 = 160 at 5. Level -1
    // reads as level 0.
    for (const auto& c : cases) {
        const auto row = GameSettings::GetPick(c.level);
        EXPECT_DOUBLE_EQ(row.Cost, c.cost) << c.level;
        EXPECT_DOUBLE_EQ(row.ProductionUpgrade, c.damage) << c.level;
    }
    EXPECT_DOUBLE_EQ(ExtensionSettingsUpgrade::GetWithLevel({}, 3, 2).Cost, 0);  // empty table reads as zeros
}

TEST_F(BalanceTables, IntegerTablesTruncateAndSaturate) {
    EXPECT_EQ(GameSettings::StartHealthGround(1), 10);
    EXPECT_EQ(GameSettings::StartHealthGround(2), 15);
    // Each level multiplies by 1.5 and the fraction is dropped: 10, 15, 22.5 read as 22. Level
    // 5000 is far beyond int and stays at its maximum.
    EXPECT_EQ(GameSettings::StartHealthGround(3), 22);
    EXPECT_EQ(GameSettings::StartHealthGround(5000), std::numeric_limits<int>::max());
    EXPECT_DOUBLE_EQ(GameSettings::CostMinePump(0), 50);
}

TEST_F(BalanceTables, LeavePriceAndFloorPriceLookups) {
    auto leave = std::make_unique<CostValues>();
    leave->OilPumpCosts = {100, 200};
    leave->multiplyCostOilPump = 35;
    settings->costOpenLevel = leave.get();
    settings->LevelFloorUpgrade = leave.get();
    double cost = -1;
    EXPECT_TRUE(GameSettings::CostOpenLevel(1, cost));
    EXPECT_EQ(cost, 200);
    // Index 2 is past the two prices, so false tells the caller that cost holds
    // multiplyCostOilPump.
    EXPECT_FALSE(GameSettings::CostOpenLevel(2, cost));
    EXPECT_EQ(cost, 35);  // the percent, not a price
    // A negative floor reads the first price; one past the end gives false and 0, unlike
    // CostOpenLevel.
    EXPECT_TRUE(GameSettings::GetFloor(-3, cost));
    EXPECT_EQ(cost, 100);
    EXPECT_FALSE(GameSettings::GetFloor(9, cost));
    EXPECT_EQ(cost, 0);
}

TEST_F(BalanceTables, PumpCapacityAndStartMoney) {
    EXPECT_DOUBLE_EQ(GameSettings::GetOilQuantityByFloorAndHoleIndex(1, 1), 200);
    EXPECT_NEAR(GameSettings::GetOilQuantityByFloorAndHoleIndex(2, 0) / (100 * 1.5), 1.333, 1e-3);
    EXPECT_NEAR(GameSettings::GetOilQuantityByFloorAndHoleIndex(5, 0) / (100 * 1.5), 2.821, 1e-3);
    EXPECT_EQ(GameSettings::GetOilQuantityByFloorAndHoleIndex(1, 7), 0);
    settings->startMoney = 500;
    // The configured amount counts only once the flag is set.
    EXPECT_EQ(GameSettings::StartMoney(), 0);
    ABSettings::SetIsGiveStartMoney(true);
    EXPECT_EQ(GameSettings::StartMoney(), 500);
}

}  // namespace game_test
