/*
 * Checks the numbers behind floor upgrades and idle income: the price of the next floor, the
 * tower's tank and its capacity, the hours spent away, the amount collected and the fill of the
 * oil jar. Plain calculations are fed from tables of cases; the others run on fixtures that build
 * the stores and settings first. Levels, the open flag and the stores are static state, so a test
 * sets the values it depends on before it calls the code. Many cases sit right on a limit, where a
 * clamp or a comparison changes its answer.
 */
#include <ctime>

#include "economy/IdleIncomePanel.h"
#include "economy/IdleIncomeTankOil.h"
#include "economy/IdleIncomeTrigger.h"
#include "economy/JarWavesChanger.h"
#include "economy/MineUpgradePanel.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"

namespace economy_test {

// Two rules apply in turn. Half the deepest price gives way to the previous floor's half plus 20
// percent when it is not above that half. A result not above the last price paid then becomes that
// price plus 20 percent: in the third row 1500 passes the first rule, equals the last price and
// ends as 1800.
TEST(FloorUpgradePrice, NeverBelowTheLastPriceOrThePreviousFloorsShare) {
    // multiply 50 %, additive 20 %.
    const struct {
        bool fromTable;
        double table, deepest, previousFloor, previousCost, expected;
    } cases[] = {
        {false, 0, 1600, 2000, 0, 1200},     // half the deepest (800) <= half the previous (1000): 1000 * 1.2
        {false, 0, 3000, 2000, 0, 1500},     // half the deepest (1500) above the previous share: kept
        {false, 0, 3000, 2000, 1500, 1800},  // not above the last price paid: 1500 * 1.2
        {false, 0, 4000, 2000, 1500, 2000},  // above the last price paid: kept
        {true, 700, 0, 0, 0, 700},           // table row, nothing to compare with
        {true, 700, 0, 0, 900, 900 * 1.2f},  // table row below the last price paid
    };
    // The tolerance absorbs float factors such as 1.2f, which is not exactly 1.2.
    for (const auto& c : cases)
        EXPECT_NEAR(MineUpgradePanel::NextCost(c.table, c.fromTable, c.deepest, c.previousFloor, c.previousCost, 50, 20),
                    c.expected, 1e-3)
            << c.deepest << " " << c.previousCost;
}

class FloorUpgrade : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        panel = Make("MinePanel")->AddComponent<MineUpgradePanel>();
    }
    MineUpgradePanel* panel = nullptr;
};

TEST_F(FloorUpgrade, CreditPurchaseMayGoBelowZeroButThePlainButtonDoesNot) {
    settings->additiveCostFloorOpen = 20;
    InventoryController::Money.SetValue(100);
    // Sets the price directly, so the test does not depend on how floors are valued.
    panel->nextUpgradeCost = 5000;
    panel->OnClickUpgradeMine();  // too little money: nothing happens
    EXPECT_EQ(InventoryController::Money.Value(), 100);
    EXPECT_EQ(GameController::GameFloorLevel, 0);
    panel->OnClickCreditButton();
    // The credit button takes the full price whatever the balance: 100 - 5000 = -4900. The plain
    // button left both money and level alone.
    EXPECT_EQ(InventoryController::Money.Value(), -4900);
    EXPECT_EQ(GameController::GameFloorLevel, 1);
    EXPECT_EQ(panel->previousCost, 5000);
    EXPECT_GE(panel->nextUpgradeCost, 5000 * 1.2f - 1e-3);  // the next floor never costs less
}

class IdleTower : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        // The capacity at level 0; a report is due once the tank is half full.
        settings->idleIncome.maxSizeTank = 100;
        settings->idleIncome.barrierShowDialogWindow = 0.5f;
        // The first number of a row is its price, and 2 is the growth per level past the last row.
        // The settings get a raw pointer, so the fixture owns the table.
        table = Table({{10, 100}, {20, 200}, {40, 300}}, 2.0f);
        settings->idleIncome.LevelConfigIncome = table.get();
        tank = Make("Tank")->AddComponent<IdleIncomeTankOil>();
    }
    std::unique_ptr<SettingsUpgradeObject> table;
    IdleIncomeTankOil* tank = nullptr;
};

// Level 2 gives 100 * 1.2 * 1.2 = 144. Adding 2650 stops there, and taking 1000 stops at 0.
TEST_F(IdleTower, CapacityGrowsTwentyPercentALevelAndClampsTheTank) {
    GameController::LevelIdleIncoming = 2;
    EXPECT_NEAR(IdleIncomeTankOil::Capacity(2), 144, 1e-3);
    tank->IncomeValue(2650, false);
    EXPECT_NEAR(tank->GetCountIncome(), 144, 1e-3);
    tank->IncomeValue(-1000, false);
    EXPECT_EQ(tank->GetCountIncome(), 0);
    EXPECT_TRUE(tank->IsNullOil());
}

TEST_F(IdleTower, ReportShowsFromTheFillBarrier) {
    GameController::LevelIdleIncoming = 2;
    std::vector<std::string> reports;
    EventManager::ShowIdleMessage.AddListener([&](std::string text) { reports.push_back(text); });
    // Half of 144 is 72, so 71 stays silent and one more unit brings the report.
    tank->IncomeValue(71, true);
    EXPECT_TRUE(reports.empty());
    tank->IncomeValue(1, true);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], IdleIncomeTankOil::ReportText(72, 144));
    EXPECT_EQ(reports[0].front(), ' ');
    EXPECT_NE(reports[0].find("/"), std::string::npos);
    EXPECT_NE(reports[0].find("<sprite index=0>"), std::string::npos);
}

// Dividing by a zero capacity would give a value that is not a number, and that would fail the
// equality check on setValue.
TEST_F(IdleTower, NoCapacityGivesAnEmptyTankNotANumberFill) {
    settings->idleIncome.maxSizeTank = 0;
    tank->IncomeValue(50, true);
    EXPECT_EQ(tank->GetCountIncome(), 0);
    EXPECT_EQ(tank->setValue, 0);
}

TEST(IdleTowerOffline, HoursAreBoundedForClocksSetBackOrBroken) {
    std::tm tm{};
    // This is 02:30 on 2 January 2026: tm_year counts from 1900 and tm_mon from 0. timegm reads
    // the fields as UTC, so the machine's time zone cannot shift the expected hours.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 2;
    tm.tm_hour = 2;
    tm.tm_min = 30;
    const std::time_t now = timegm(&tm);
    const struct {
        const char* quit;
        float hours;
    } cases[] = {
        {"2026-01-01T00:00:00Z", 26.5f},                       // 1 day, 2 hours, 30 minutes
        {"2026-01-02T02:30:00Z", 0},                           // no time passed
        {"2026-01-03T00:00:00Z", 0},                           // clock set back: no negative income
        {"1971-01-01T00:00:00Z", IdleIncomeTrigger::maxOfflineHours},  // absurd absence is capped
        {"not a time", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(IdleIncomeTrigger::OfflineHours(c.quit, now), c.hours, 1e-3) << c.quit;
}

// A tenth of 35 is 3.5, cut to 3 for the comparison. A tenth of 5 is 0.5 and is raised to 1, while
// a tenth of 500 is 50 and is held to the 20 of room.
TEST_F(IdleTower, CollectingTakesAShareAtLeastOneAndNoMoreThanTheRoom) {
    settings->multiplyCost = 0.1f;
    EXPECT_EQ(std::trunc(IdleIncomeTrigger::CollectAmount(35, 1000)), 3);
    EXPECT_EQ(IdleIncomeTrigger::CollectAmount(5, 1000), 1);
    EXPECT_EQ(IdleIncomeTrigger::CollectAmount(500, 20), 20);
}

TEST_F(IdleTower, PanelBuysThenUpgradesAndNeverGoesBelowZero) {
    auto* panel = Make("IdlePanel")->AddComponent<IdleIncomePanel>();
    panel->InitPanel();
    panel->ChangeValues();
    EXPECT_EQ(panel->cost, 10);
    InventoryController::Money.SetValue(5);
    panel->OnClickUpgradeButton();
    EXPECT_FALSE(GameController::IdleOpen);
    EXPECT_EQ(InventoryController::Money.Value(), 5);
    InventoryController::Money.SetValue(100);
    panel->OnClickUpgradeButton();
    EXPECT_TRUE(GameController::IdleOpen);
    // The first purchase opens the tower and leaves its level at 0; the second raises the level.
    // Money goes 100, 90, 70.
    EXPECT_EQ(GameController::LevelIdleIncoming, 0);
    EXPECT_EQ(InventoryController::Money.Value(), 90);
    EXPECT_EQ(panel->cost, 20);
    panel->OnClickUpgradeButton();
    EXPECT_EQ(GameController::LevelIdleIncoming, 1);
    EXPECT_EQ(InventoryController::Money.Value(), 70);
    // Past the table: the last row times the growth per level.
    GameController::LevelIdleIncoming = 3;
    panel->ChangeValues();
    // An open tower at level 0 pays the second row, so level 3 lies two steps past the third: 40 *
    // 2 * 2 = 160.
    EXPECT_NEAR(panel->cost, 40 * 2 * 2, 1e-3);
}

TEST(OilJar, AmplitudeFollowsMovementPerPhysicsStep) {
    EXPECT_FLOAT_EQ(JarWaves::Amplitude(0, 0.31f), 0);
    // A movement of 0.05 gives half of the 0.31 maximum.
    EXPECT_FLOAT_EQ(JarWaves::Amplitude(0.05f, 0.31f), 0.5f * 0.31f);
}

class OilJarFill : public game_test::GameCoreFixture {};

TEST_F(OilJarFill, EmptyTankOrNoTankReadsZeroAndAFullTankOne) {
    InventoryController::BuildStores();
    // No capacity and no oil would be zero divided by zero, which has to read as empty.
    InventoryController::maxOilTankValue = 0;
    EXPECT_EQ(JarWaves::Fill(), 0);  // no tank: not a number becomes empty
    InventoryController::maxOilTankValue = 50;
    InventoryController::Oil.SetValue({0, 0, 0});
    EXPECT_EQ(JarWaves::Fill(), 0);
    // A tank value of 50 holds 100, so this fills it exactly.
    InventoryController::Oil.SetValue({100, 0, 0});
    EXPECT_FLOAT_EQ(JarWaves::Fill(), 1);
}

}  // namespace economy_test
