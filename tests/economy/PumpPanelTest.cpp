/*
 * Covers buying a pump from its panel, doubling a pump's oil, paying loose money into the save and
 * the shop that sells oil and gems together. The fixture wires a panel and a pump holding up to
 * 100 by hand, without a scene. In the purchase tests, Init sets the money, prepares the panel and
 * then announces the pump through the enter event, and the click buys that pump. The other tests
 * call the pump, the bills or the shop directly.
 */
#include "economy/FlyingMoney.h"
#include "economy/MegaShopController.h"
#include "economy/MoneySpawner.h"
#include "economy/OilPumpPanel.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/PlayerController.h"
#include "toolkit/Helper.h"

namespace economy_test {

class PumpPanel : public game_test::GameCoreFixture {
protected:
    // Stores are built before the panel and pump are activated, and both get their fields while
    // inactive, so nothing starts half wired.
    void SetUp() override {
        GameCoreFixture::SetUp();
        InventoryController::BuildStores();
        auto* o = Make("PumpPanel");
        o->SetActive(false);
        panel = o->AddComponent<OilPumpPanel>();
        panel->buttonBuy = Make("Buy")->AddComponent<engine::Button>();
        panel->costText = Make("Cost")->AddComponent<engine::Text>();
        o->SetActive(true);
        auto* p = Make("Pump");
        p->SetActive(false);
        pump = p->AddComponent<OilPumpTrigger>();
        pump->maxCountOil = 100;
        p->SetActive(true);
    }
    // Keep this order: money first, then the panel's price, then the event that tells the panel
    // which pump a click buys.
    void Init(double money) {
        InventoryController::Money.SetValue(money);
        panel->InitPanel();  // price 50 on island 0
        Step(2);
        EventManager::OnEnterPumpTrigger.Invoke(pump);
    }
    OilPumpPanel* panel = nullptr;
    OilPumpTrigger* pump = nullptr;
};

TEST_F(PumpPanel, NegativeMoneyNeverBuysOutsideTheCreditCohort) {
    Init(-10);
    EXPECT_FALSE(panel->buttonBuy->interactable);
    // Calling the handler directly skips the disabled button, which shows that the handler itself
    // refuses the purchase.
    panel->OnClickButton();
    EXPECT_FALSE(pump->IsBought());
    EXPECT_EQ(InventoryController::Money.Value(), -10);

    // One below the price of 50. The panel is not told of the change; it has to notice while time
    // runs.
    InventoryController::Money.SetValue(49);
    RunFor(0.6f);
    EXPECT_FALSE(panel->buttonBuy->interactable);
    // Exactly the price is enough and leaves 0.
    InventoryController::Money.SetValue(50);
    RunFor(0.1f);
    EXPECT_TRUE(panel->buttonBuy->interactable);
    panel->OnClickButton();
    EXPECT_TRUE(pump->IsBought());
    EXPECT_EQ(InventoryController::Money.Value(), 0);
}

TEST_F(PumpPanel, CreditCohortBuysIntoDebtWithAMinusPrice) {
    // Set before Init, because the panel's text and button depend on it.
    flags->isPumpBuyCredit = true;
    Init(20);
    EXPECT_EQ(panel->costText->text, "-" + Helper::ToShortView(50.0));
    EXPECT_TRUE(panel->buttonBuy->interactable);
    panel->OnClickButton();
    EXPECT_TRUE(pump->IsBought());
    // 20 - 50: in this cohort the balance may fall below zero.
    EXPECT_EQ(InventoryController::Money.Value(), -30);
    panel->OnClickButton();  // a bought pump is not bought again
    EXPECT_EQ(InventoryController::Money.Value(), -30);
}

TEST_F(PumpPanel, RewardedDoublingMakesTheFillWhole) {
    // Filled to 40 of 100 on purpose. Doubling gives 80 and also brings the maximum down to 80, so
    // the fill ratio becomes 80 / 80 = 1 instead of 0.8.
    pump->countOil = 40;
    pump->BuyPump();
    pump->DoubleValueInPump();
    EXPECT_DOUBLE_EQ(pump->CountOil(), 80);
    EXPECT_DOUBLE_EQ(pump->MaxCountOil(), 80);
    EXPECT_DOUBLE_EQ(pump->GetNewValue(), 1);
}

TEST_F(PumpPanel, IslandEndPaysTheBankAndFlyingBillsIntoTheSave) {
    auto* bill = Make("Bill");
    bill->SetActive(false);
    bill->AddComponent<engine::BoxCollider>();
    auto* body = bill->AddComponent<engine::Rigidbody>();
    auto* o = Make("Money");
    o->SetActive(false);
    auto* bills = o->AddComponent<MoneySpawner>();
    bills->billTemplate = body;
    bills->dolllllars = true;
    // 150 reaches this threshold and leaves as a bill at once; 30 does not and waits in the bank.
    // The third argument, 5, says goods are still left to sell, which keeps the bank from being
    // flushed.
    bills->minCountCost = 100;
    o->SetActive(true);
    Step(1);
    InventoryController::Money.SetValue(10);
    MoneySpawner::SpawnMoneyParticle({}, 150, 5, 1);  // a bill of 150 thrown
    MoneySpawner::SpawnMoneyParticle({}, 30, 5, 1);   // 30 in the bank
    Step(10);
    Make("Game")->AddComponent<GameController>();
    GameController::OnLevelEnd();
    ASSERT_TRUE(SaveDataManager::GetSaveGameData().currency);
    // 10 in hand + 150 flying + 30 in the bank, all counted before the save is written.
    EXPECT_DOUBLE_EQ(SaveDataManager::GetSaveGameData().currency->Money, 190);
    EXPECT_EQ(FlyingMoney::Pending(), 0);
}

TEST_F(PumpPanel, CombinedShopSellsBoth) {
    settings->multiplyCost = 0.25f;
    settings->oilShop.Speed = settings->gemShop.Speed = 1;
    InventoryController::maxOilTankValue = 100;
    auto* character = Make("Player");
    character->AddComponent<PlayerController>();
    auto* shop = Make("Shop")->AddComponent<MegaShopController>();
    InventoryController::Oil.SetValue({15, 0, 0});
    InventoryController::Gems.SetValue({2, 1});
    InventoryController::Money.SetValue(0);
    // The collider is handed over directly, so the sale doesn't depend on physics noticing the
    // player.
    shop->OnPlayer(character->AddComponent<engine::BoxCollider>());
    RunFor(3.0f);
    // Oil 15 at 2; gems 2 at 5 and 1 at 7 on island 0.
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 30 + 10 + 7);
    EXPECT_EQ(InventoryController::GetOilValue(), 0);
    EXPECT_EQ(InventoryController::CountGems(), 0);
    // 0 is also the default here, so a missing key passes just like a stored zero.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("MoneyPerLevel", 0), 0.0f);
}

}  // namespace economy_test
