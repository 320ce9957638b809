/*
 * Plays whole islands through the real scene and buttons instead of calling the economy classes
 * one by one. The fixture resets the static game state, registers the test scenes, loads scene 1
 * and keeps its pump and player. A test then walks the player along the x axis, to the pump at 10,
 * the oil shop at 20, the gem shop at 30, the tools at 40 and the dock at 50, letting time run at
 * the stops. The steps build on each other: the money and oil left by one stop are the starting
 * values of the next.
 */
#include <filesystem>

#include "economy/CounterText.h"
#include "economy/FlyingMoney.h"
#include "economy/OilPumpTrigger.h"
#include "economy/OilText.h"
#include "engine/core/Transform.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LevelComplite.h"
#include "game/LevelController.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/NextLevelTrigger.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "game/StartNewLevel.h"
#include "support/WorldFixture.h"
#include "toolkit/Helper.h"

namespace economy_test {

// The oil run on a small island: pump, sell, upgrade, drain and sail on.
class OilRun : public testing_support::WorldFixture {
protected:
    // Levels, lifts, event actions and the save cache are static, so they outlive a test in the
    // same process. They are put back before the scene loads, because its objects may read them as
    // they start.
    void SetUp() override {
        WorldFixture::SetUp();
        SaveDataManager::ResetCache();
        EventManager::ClearAllActions();
        LiftController::ClearLifts();
        LevelSpawner::twoLastLevelIndexes = {0, 0};
        GameController::GameFloorLevel = GameController::GameBalonLevel = GameController::GamePickLevel = 0;
        engine::AssetDatabase::SetContentRoot(std::filesystem::path(ISLE_TESTS_DIR) / "economy" / "fixtures");
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "scenes/next_island.json");
        engine::SceneManager::RegisterScene(1, "scenes/oil_run.json");
        // Indexes 2 to 10 share one scene file, so whichever of them the game picks next can be
        // loaded.
        for (int i = 2; i <= 10; ++i) engine::SceneManager::RegisterScene(i, "scenes/next_island.json");
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(1, engine::LoadSceneMode::Single, error)) << error;
        Step(2);
        // Looked up only after the load and two steps, when the scene's objects exist. Both
        // pointers belong to that scene, so don't use them once the test has sailed on.
        pump = engine::FindObjectOfType<OilPumpTrigger>();
        player = PlayerController::Instance();
        ASSERT_TRUE(pump && player);
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        SaveDataManager::ResetCache();
        WorldFixture::TearDown();
    }
    // Moves the player in one jump; the three steps let the triggers at the new place notice the
    // player.
    void Go(float x) {
        player->transform()->SetPosition({x, 0, 0});
        Step(3);
    }
    static double Money() { return InventoryController::Money.Value(); }
    static double Carried() { return InventoryController::GetOilValue(); }
    template <class T>
    static T* Counter() { return engine::FindObjectOfType<T>(); }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test, so the checks after a
    // missing button still run and fail too.
    void Press(const char* name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        ASSERT_TRUE(o) << name;
        o->GetComponent<engine::Button>()->Press();
    }
    // Money, carried oil at its price, oil left in the pump at its price and money on its way.
    double Worth() const { return Money() + FlyingMoney::Pending() + 2 * (Carried() + pump->CountOil()); }

    OilPumpTrigger* pump = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(OilRun, PumpSellUpgradeDrainAndSail) {
    EXPECT_DOUBLE_EQ(Money(), 100);
    EXPECT_DOUBLE_EQ(pump->MaxCountOil(), 150);
    EXPECT_DOUBLE_EQ(InventoryController::MaxOilVolume(), 100);  // twice the table's 50

    // Buy the pump: 50.
    Go(10);
    ASSERT_FALSE(pump->IsBought());
    Press("Buy");
    EXPECT_TRUE(pump->IsBought());
    EXPECT_DOUBLE_EQ(Money(), 50);

    // Stand in it until the tank is full.
    RunFor(8.0f);
    EXPECT_DOUBLE_EQ(Carried(), 100);
    EXPECT_DOUBLE_EQ(pump->CountOil(), 50);
    EXPECT_FALSE(InventoryController::OilTake());
    // The label gets 0.6 s to catch up with the stored amount before its text is compared.
    RunFor(0.6f);
    EXPECT_TRUE(Counter<OilText>()->isFullOil);
    EXPECT_EQ(Counter<OilText>()->textLabel->text, Helper::ToShortView(100.0));
    // Worth here is 50 + 0 + 2 * (100 + 50) = 350. Selling only turns oil into money, so this sum
    // must hold even while bills are still in flight.
    const double worth = Worth();

    // Sell the oil: 100 units at 2, through the bills.
    Go(20);
    RunFor(1.0f);
    EXPECT_DOUBLE_EQ(Carried(), 0);
    // Checked with the tank empty and perhaps not all the money landed. The small tolerance allows
    // for rounding in the added portions.
    EXPECT_NEAR(Worth(), worth, 1e-9);
    RunFor(3.0f);  // the last bill lands
    // 50 left after buying the pump, plus 100 * 2.
    EXPECT_DOUBLE_EQ(Money(), 250);
    EXPECT_EQ(FlyingMoney::Pending(), 0);
    EXPECT_FALSE(Counter<OilText>()->isFullOil);

    // Sell gems: 5 of kind 0 at 4 on island 1.
    InventoryController::Gems.SetValue({5, 0});
    Go(30);
    RunFor(4.0f);
    EXPECT_EQ(InventoryController::CountGems(), 0);
    // 250 + 5 * 4.
    EXPECT_DOUBLE_EQ(Money(), 270);
    RunFor(0.6f);
    EXPECT_EQ(Counter<MoneyText>()->textLabel->text, Helper::ToShortView(270.0));
    EXPECT_EQ(Counter<GemText>()->textLabel->text, Helper::ToShortView(0.0));

    // The tool shop: a pick (40) and a tank level (60).
    Go(40);
    Press("BuyPick");
    Press("BuyBalon");
    EXPECT_EQ(GameController::GamePickLevel, 1);
    EXPECT_EQ(GameController::GameBalonLevel, 1);
    // 270 - 40 - 60.
    EXPECT_DOUBLE_EQ(Money(), 170);
    // The new room of 140 exceeds the 50 still in the pump, so a full tank can't stop the draining
    // below.
    EXPECT_DOUBLE_EQ(InventoryController::MaxOilVolume(), 140);

    // Drain the pump: the island is complete.
    Go(10);
    RunFor(6.0f);
    EXPECT_EQ(pump->CountOil(), 0);
    EXPECT_DOUBLE_EQ(Carried(), 50);
    EXPECT_TRUE(LevelComplite::IsShown());
    EXPECT_EQ(GameController::GetLevelOilPercent(), 0);

    // Sail for free from the dock.
    Go(50);
    auto* dock = engine::FindObjectOfType<StartNewLevel>();
    ASSERT_TRUE(dock);
    // With the pump empty the island counts as complete, and the dock asks no price.
    EXPECT_FALSE(dock->isBuy);
    Press("Go");
    RunFor(15.0f);
    EXPECT_EQ(log.Count("CURRENT INDEX"), 2);  // one island end
    EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 2);
    ASSERT_TRUE(SaveDataManager::GetSaveGameData().currency);
    // Still 170: the 50 units of oil on board were not sold, so they add nothing to the saved
    // money.
    EXPECT_DOUBLE_EQ(SaveDataManager::GetSaveGameData().currency->Money, 170);
    EXPECT_FALSE(SaveDataManager::HasLevelData());
    engine::Scene* now = engine::SceneManager::GetActiveScene();
    ASSERT_TRUE(now);
    // The next island may be any index from 2 up, so only the lower bound is fixed.
    EXPECT_GE(now->buildIndex(), 2);
}

TEST_F(OilRun, LeavingEarlyCostsTheLeavePrice) {
    Go(10);
    Press("Buy");
    // The tank holds 100 and the pump 150, so however long the player stands here oil is left and
    // the island stays incomplete.
    RunFor(3.0f);
    // A fixed sum, so the result depends on the leave price alone.
    InventoryController::Money.SetValue(500);
    Go(50);
    auto* dock = engine::FindObjectOfType<StartNewLevel>();
    ASSERT_TRUE(dock && dock->isBuy);
    EXPECT_DOUBLE_EQ(dock->costOpen, 120);
    Press("PayAndGo");
    // Saved during the departure: still this island, still the money.
    GameController::Instance()->OnApplicationPause(true);
    // The price of 120 must not show in a save made before the departure has finished.
    EXPECT_DOUBLE_EQ(SaveDataManager::GetSaveGameData().currency->Money, 500);
    RunFor(15.0f);
    EXPECT_EQ(log.Count("CURRENT INDEX"), 2);
    // 500 - 120, taken once the departure is through.
    EXPECT_DOUBLE_EQ(SaveDataManager::GetSaveGameData().currency->Money, 380);
}

}  // namespace economy_test
