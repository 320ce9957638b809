/*
 * Follows sold goods from the player's back to the balance. Entering a shop trigger sends portions
 * off as balls; a landed ball pays directly, or through MoneySpawner, which collects small sums in
 * a bank and throws a bill once the threshold is met or nothing is left to sell. FlyingMoney
 * counts what has left the back but not yet reached the balance, and saving pays that in first.
 * Most tests therefore check the balance and the pending sum at chosen moments.
 */
#include <numeric>

#include "economy/FlyingMoney.h"
#include "economy/GemShopTrigger.h"
#include "economy/MoneySpawner.h"
#include "economy/OilShopTrigger.h"
#include "economy/ShopBall.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"

namespace economy_test {

class Selling : public game_test::GameCoreFixture {
protected:
    // One inactive ball serves as the template for both shops. The balance starts at 0, so a
    // test's final money is exactly what its sales paid.
    void SetUp() override {
        GameCoreFixture::SetUp();
        settings->multiplyCost = 0.25f;  // ShopCost
        settings->oilShop.Speed = 1;
        settings->gemShop.Speed = 1;
        ball = Make("Ball");
        ball->SetActive(false);
        settings->oilShop.Prefab = ball;
        settings->gemShop.Prefab = ball;
        InventoryController::BuildStores();
        InventoryController::maxOilTankValue = 100;  // oil portions of 200 * 0.25 / 5 = 10
        InventoryController::Money.SetValue(0);
        auto* p = Make("Player");
        p->SetTag("Player");
        player = p->AddComponent<engine::BoxCollider>();
    }
    OilShopTrigger* MakeOilShop() {
        auto* shop = Make("OilShop")->AddComponent<OilShopTrigger>();
        auto* exit = Make("Exit");
        exit->transform()->SetPosition({0, 2, 3});
        shop->exitPoint = exit->transform();
        return shop;
    }
    // The settings go in before activation. The threshold is the one value that differs between
    // tests: a high one keeps money in the bank, a low one makes bills fly.
    MoneySpawner* MakeBills(int minCost) {
        auto* bill = Make("Bill");
        bill->SetActive(false);
        bill->AddComponent<engine::BoxCollider>();
        auto* body = bill->AddComponent<engine::Rigidbody>();
        auto* o = Make("Money");
        o->SetActive(false);
        auto* bills = o->AddComponent<MoneySpawner>();
        bills->billTemplate = body;
        bills->dolllllars = true;
        bills->minCountCost = minCost;
        bills->sizePool = 2;
        o->SetActive(true);
        return bills;
    }
    static void Carry(std::vector<double> oil) {
        InventoryController::Oil.SetValue(std::move(oil));
    }
    static double Money() { return InventoryController::Money.Value(); }

    engine::GameObject* ball = nullptr;
    engine::BoxCollider* player = nullptr;
};

TEST_F(Selling, OilSellsPortionByPortionAndOnlyWholeUnits) {
    auto* shop = MakeOilShop();
    // Kind 0 brings 25 * 2 = 50 and kind 2 brings 3 * 4 = 12. Kind 1 has less than one whole unit
    // and is passed over without blocking kind 2.
    Carry({25, 0.5, 3});
    shop->OnTriggerEnter(player);
    RunFor(2.0f);
    // 10 + 10 + 5 of kind 0 at 2, 3 of kind 2 at 4; the half unit stays.
    EXPECT_DOUBLE_EQ(Money(), 62.0);
    EXPECT_EQ(InventoryController::Oil.Value(), (std::vector<double>{0, 0.5, 0}));
    EXPECT_EQ(FlyingMoney::Pending(), 0.0);
}

TEST_F(Selling, SellingStopsWhenTheCharacterLeaves) {
    auto* shop = MakeOilShop();
    Carry({100, 0, 0});
    shop->OnTriggerEnter(player);
    // One step is enough for a single portion of 10 to leave; the exit then stops the rest.
    Step(1);
    shop->OnTriggerExit(player);
    RunFor(2.0f);
    // One portion left the back before the exit; its ball still pays.
    EXPECT_DOUBLE_EQ(InventoryController::Oil.Value()[0], 90.0);
    EXPECT_DOUBLE_EQ(Money(), 20.0);
}

TEST_F(Selling, BillsFlushWhenTheLastWholeUnitLeaves) {
    // A threshold of 1000 is out of reach for a sale of 20, so only the end of the goods can
    // release the money.
    auto* bills = MakeBills(1000);
    auto* shop = MakeOilShop();
    Carry({10.5, 0, 0});  // one portion of 10 leaves half a unit, which does not count
    shop->OnTriggerEnter(player);
    RunFor(0.7f);
    EXPECT_EQ(bills->Bank(), 0.0);  // flushed into a bill although the bank is far below 1000
    EXPECT_EQ(Money(), 0.0);        // the bill is still on its way
    // 10 units at 2, counted once although the money went from ball to bank to bill.
    EXPECT_DOUBLE_EQ(FlyingMoney::Pending(), 20.0);
    RunFor(2.5f);
    EXPECT_DOUBLE_EQ(Money(), 20.0);
    EXPECT_EQ(FlyingMoney::Pending(), 0.0);
}

TEST_F(Selling, BankThrowsOneBillAtTheThreshold) {
    auto* bills = MakeBills(100);
    const struct {
        double cost;
        double left;
        double bank;
    } steps[] = {{40, 50, 40}, {40, 50, 80}, {40, 50, 0}, {30, 10, 30}, {5, 0, 0}};
    for (const auto& s : steps) {
        EXPECT_TRUE(MoneySpawner::SpawnMoneyParticle({}, s.cost, s.left, 1));
        EXPECT_DOUBLE_EQ(bills->Bank(), s.bank);
    }
    // Two bills, 120 + 35.
    EXPECT_DOUBLE_EQ(FlyingMoney::Pending(), 155.0);
    RunFor(1.4f);
    // Nothing may be paid early: at 1.4 s the bills are still lying on the ground.
    EXPECT_EQ(Money(), 0.0);
    RunFor(1.0f);  // 1.5 s on the ground plus the 0.5 s flight
    EXPECT_DOUBLE_EQ(Money(), 155.0);
}

TEST_F(Selling, BillsOffLeaveThePayingToTheCaller) {
    // Without a spawner the call returns false, and the caller has to pay the sum itself.
    EXPECT_FALSE(MoneySpawner::SpawnMoneyParticle({}, 10, 0, 1));
    auto* bills = MakeBills(100);
    bills->dolllllars = false;
    // Switched off, it must also leave the bank untouched, or the sum would be paid twice.
    EXPECT_FALSE(MoneySpawner::SpawnMoneyParticle({}, 10, 0, 1));
    EXPECT_EQ(bills->Bank(), 0.0);
}

TEST_F(Selling, SaveWhileMoneyIsFlyingPaysItInFirst) {
    MakeBills(1000);
    auto* shop = MakeOilShop();
    Carry({30, 0, 0});
    shop->OnTriggerEnter(player);
    Step(1);  // first ball in the air: 20 on its way
    MoneySpawner::SpawnMoneyParticle({}, 7, 5, 1);  // 7 waiting in the bank
    auto* game = Make("Game")->AddComponent<GameController>();
    // Pays in 20 from the ball and 7 from the bank before writing, so the save holds 27 and a quit
    // at this moment loses nothing.
    game->Save();
    EXPECT_DOUBLE_EQ(Money(), 27.0);
    ASSERT_TRUE(SaveDataManager::GetSaveGameData().currency);
    EXPECT_DOUBLE_EQ(SaveDataManager::GetSaveGameData().currency->Money, 27.0);
    // Leaving keeps the other 20 units from being sold, which would hide a double payment.
    shop->OnTriggerExit(player);
    RunFor(4.0f);
    EXPECT_DOUBLE_EQ(Money(), 27.0);  // the late arrivals find nothing left to pay
}

TEST_F(Selling, BallThatNeverLandsStillPays) {
    auto* shop = MakeOilShop();
    Carry({10, 0, 0});
    shop->OnTriggerEnter(player);
    Step(1);
    shop->OnTriggerExit(player);
    int destroyed = 0;
    // Finds the thrown copy by the start of its name and skips the template, which the settings
    // still point to.
    for (auto* t : world->FindObjectsOfType<engine::Transform>())
        if (t->gameObject() != ball && t->gameObject()->name().rfind("Ball", 0) == 0) {
            engine::Object::DestroyImmediate(t->gameObject());
            ++destroyed;
        }
    // Proves that a ball really was in the air; otherwise the payment below would show nothing.
    ASSERT_EQ(destroyed, 1);
    Step(2);
    // The 20 comes in although the ball was destroyed before landing.
    EXPECT_DOUBLE_EQ(Money(), 20.0);
    EXPECT_EQ(FlyingMoney::Pending(), 0.0);
}

TEST_F(Selling, GemPriceGrowsWithTheIslandWithoutOverflow) {
    SaveData data;
    data.indexLevel = 4;
    // The island index must be in place before the sale, since the gem price is worked out from
    // it.
    SaveDataManager::SetNewGameData(data);
    gems->gems[0].Cost = 10;
    auto* shop = Make("GemShop")->AddComponent<GemShopTrigger>();
    InventoryController::Gems.SetValue({3, 0});
    shop->OnTriggerEnter(player);
    RunFor(2.0f);
    EXPECT_DOUBLE_EQ(Money(), 150.0);
    EXPECT_EQ(InventoryController::CountGems(), 0.0);

    // Count * cost * (index + 1): 3 * 10 * 5 = 150. The next case is 100000 * 1000 * 100000 =
    // 1e13, far beyond 32-bit integers, so the product has to be formed in double.
    EXPECT_DOUBLE_EQ(ShopBall::GemPrice(3, 4, 10), 150.0);
    EXPECT_DOUBLE_EQ(ShopBall::GemPrice(100000, 99999, 1000), 1e13);
}

TEST_F(Selling, ZeroSpeedStillSells) {
    // Speed sets the pace of selling, so zero must neither stall the sale nor break the timing: 20
    // units at 2 still pay 40 within a second, and the log mentions the speed.
    settings->oilShop.Speed = 0;
    auto* shop = MakeOilShop();
    Carry({20, 0, 0});
    shop->OnTriggerEnter(player);
    RunFor(1.0f);
    EXPECT_DOUBLE_EQ(Money(), 40.0);
    EXPECT_TRUE(log.Contains("selling speed"));
}

}  // namespace economy_test
