/*
 * Checks how a pump passes its oil to the player's tank. Entering the trigger starts the flow, the
 * clock moves it in portions, and leaving stops it. The tests read both ends, the pump's stock and
 * the sum carried, because what leaves one must turn up in the other. They also cover purchase,
 * restoring from a save, the skin's share and pumps without capacity. The tank holds twice
 * maxOilTankValue, and the fixture's emptied counter adds up the reports of the pumps made by
 * MakePump.
 */
#include <numeric>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/LevelComplite.h"
#include "game/LevelController.h"

namespace economy_test {

class OilPump : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        // Sets the portion size: a pump of 100 gives 100 * 0.3 / 5 = 6 at a time.
        settings->pauseTick = 0.3f;
        InventoryController::BuildStores();
        InventoryController::maxOilTankValue = 100;  // room for 200
        auto* p = Make("Player");
        p->SetTag("Player");
        player = p->AddComponent<engine::BoxCollider>();
    }
    // A stock of -1 means not set up yet, and such a pump starts filled to its capacity.
    OilPumpTrigger* MakePump(double capacity, double stock = -1, bool bought = true) {
        auto* o = Make("Pump");
        o->SetActive(false);
        auto* pump = o->AddComponent<OilPumpTrigger>();
        pump->maxCountOil = capacity;
        pump->countOil = stock;
        pump->isBought = bought;
        o->SetActive(true);
        // Set by hand after activation, so a pump made as bought skips the wait that BuyPump
        // brings.
        pump->isPumping = bought;
        pump->OnOilIsNull.AddListener([this](OilPumpTrigger*) { ++emptied; });
        return pump;
    }
    static double Carried() {
        const auto& oil = InventoryController::Oil.Value();
        // Sums the tank's parts. The 0.0 makes the running total a double; a plain 0 would cut off
        // fractions at each addition.
        return std::accumulate(oil.begin(), oil.end(), 0.0);
    }
    engine::BoxCollider* player = nullptr;
    int emptied = 0;
};

TEST_F(OilPump, PortionsStopAtTheTanksEdge) {
    InventoryController::maxOilTankValue = 5;  // room for 10; portions of 100 * 0.3 / 5 = 6
    auto* pump = MakePump(100);
    pump->OnTriggerEnter(player);
    RunFor(3.0f);
    EXPECT_DOUBLE_EQ(Carried(), 10.0);  // 6, then the last 4 of room
    EXPECT_DOUBLE_EQ(pump->CountOil(), 90.0);
    EXPECT_FALSE(InventoryController::OilTake());

    // Half a unit of room takes nothing.
    InventoryController::Oil.MutableValue()[0] = 9.5;
    // Announces the amount edited in place, which leaves 0.5 of the 10 free.
    InventoryController::Oil.InvokeUpdate();
    RunFor(2.0f);
    EXPECT_DOUBLE_EQ(Carried(), 9.5);
    EXPECT_DOUBLE_EQ(pump->CountOil(), 90.0);
}

TEST_F(OilPump, LastPortionNeverExceedsTheStock) {
    // A normal portion would be 6, so the stock of 4 has to cut it short.
    auto* pump = MakePump(100, 4);
    pump->OnTriggerEnter(player);
    RunFor(1.0f);
    EXPECT_DOUBLE_EQ(Carried(), 4.0);
    EXPECT_EQ(pump->CountOil(), 0.0);
    EXPECT_EQ(emptied, 1);
    // Two more seconds at the dry pump must bring neither a second report nor more oil.
    RunFor(2.0f);
    EXPECT_EQ(emptied, 1);
    EXPECT_DOUBLE_EQ(Carried(), 4.0);
}

TEST_F(OilPump, FullDrainConservesOilAndTakesAboutFiveSeconds) {
    auto* pump = MakePump(100);
    pump->OnTriggerEnter(player);
    double seconds = 0;
    // The limit of 20 s makes a stuck pump fail the checks below instead of looping forever.
    while (pump->CountOil() > 0 && seconds < 20) {
        Step(1);
        seconds += 1.0 / 60;
        // Holds after every frame, so a portion may not be missing or counted twice even while it
        // is on its way.
        EXPECT_NEAR(Carried() + pump->CountOil(), 100.0, 1e-9);
    }
    EXPECT_EQ(pump->CountOil(), 0.0);
    EXPECT_DOUBLE_EQ(Carried(), 100.0);
    // 100 in portions of 6 takes 17 portions, the last one of 4, and 17 * 0.3 s is about 5.1 s.
    EXPECT_NEAR(seconds, 5.0, 0.6);
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(pump->GetNewValue(), 0.0);
}

TEST_F(OilPump, NothingFlowsForOneAndAHalfSecondsAfterPurchase) {
    auto* pump = MakePump(100, -1, false);
    pump->OnTriggerEnter(player);
    // Bought while the player already stands inside, so the flow must begin without a new trigger
    // entry. The two runs end 1.4 s and 1.9 s after the purchase, either side of the wait.
    pump->BuyPump();
    RunFor(1.4f);
    EXPECT_EQ(Carried(), 0.0);
    RunFor(0.5f);
    EXPECT_GT(Carried(), 0.0);
    pump->OnTriggerExit(player);
    const double carried = Carried();
    RunFor(1.0f);
    EXPECT_EQ(Carried(), carried);
}

TEST_F(OilPump, RestoreOfAnEmptyPumpReportsIt) {
    auto* pump = MakePump(100, -1, false);
    // The saved value is a share of the capacity: 0 restores an empty pump and reports it, while
    // 0.5 of 80 restores 40 and stays silent.
    pump->SetValueFromSaveData(0.0f, true);
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(pump->IsPumping());
    auto* half = MakePump(80, -1, false);
    half->SetValueFromSaveData(0.5f, true);
    EXPECT_DOUBLE_EQ(half->CountOil(), 40.0);
    EXPECT_EQ(emptied, 1);
}

TEST_F(OilPump, TakingBackTheSkinShareNeverLeavesLessThanEmpty) {
    ABSettings::SetIsBuffsV1(true);
    // The share is 2 percent of the capacity, so taking 2 from 1.5 has to stop at 0. A negative
    // stock would read as a pump not set up.
    auto* pump = MakePump(100, 1.5);
    pump->UnGiveBuff();  // the share is 2
    EXPECT_EQ(pump->CountOil(), 0.0);
    EXPECT_EQ(pump->GetNewValue(), 0.0);  // not "not set up"
    EXPECT_EQ(emptied, 1);
    pump->GiveBuff();  // an empty pump gets nothing back
    EXPECT_EQ(pump->CountOil(), 0.0);

    auto* full = MakePump(100, 100);
    full->GiveBuff();
    // The share may lift a full pump above its capacity, to 102, and its fill then reads above 1.
    EXPECT_DOUBLE_EQ(full->CountOil(), 102.0);
    EXPECT_GT(full->GetNewValue(), 1.0);
}

TEST_F(OilPump, PumpWithoutCapacityReadsEmpty) {
    // Removes the capacity the table could supply, so the fill would be zero divided by zero.
    settings->oilValues = {0};
    auto* pump = MakePump(0, 0);
    EXPECT_EQ(pump->MaxCountOil(), 0.0);
    EXPECT_EQ(pump->GetNewValue(), 0.0);
}

// The island hooks its pumps before they set themselves up (its spawner runs first): a pump that is
// not set up yet is judged by its capacity, so one without capacity is left out and cannot hold
// the island's completion back.
TEST_F(OilPump, IslandHooksOnlyPumpsThatWillHoldOil) {
    settings->oilValues = {0};  // the table gives the unset pump no capacity
    auto* island = Make("Island");
    island->SetActive(false);
    auto* level = island->AddComponent<LevelController>();
    island->SetActive(true);
    Make("Complete")->AddComponent<LevelComplite>();
    // Unlike MakePump, this leaves the pumps inactive, so the island can hook them before their
    // own set-up.
    auto pump = [&](double capacity) {
        auto* o = Make("Pump");
        o->SetActive(false);
        auto* p = o->AddComponent<OilPumpTrigger>();
        p->maxCountOil = capacity;
        p->isBought = true;
        return p;
    };
    OilPumpTrigger* dry = pump(0);
    OilPumpTrigger* wet = pump(100);
    level->PartOfFloor.push_back({{}, {dry, wet}});
    level->OilSubscribe();  // before the pumps' own set-up
    // The pump without capacity is left out, so one report is enough to finish the island.
    EXPECT_EQ(level->countOil, 1);
    for (auto* p : {dry, wet}) p->gameObject()->SetActive(true);
    wet->isPumping = true;
    EXPECT_EQ(dry->CountOil(), 0.0);
    EXPECT_FALSE(LevelComplite::IsShown());
    // Restoring the hooked pump at 0 raises the same report as draining it, which brings the
    // island's count to 0.
    wet->SetValueFromSaveData(0.0f, true);  // drained
    EXPECT_EQ(level->countOil, 0);
    EXPECT_TRUE(LevelComplite::IsShown()) << "the island completes with only its oil-holding pump dry";
}

}  // namespace economy_test
