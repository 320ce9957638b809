/*
 * Plays the departure from an island: the dock decides whether leaving is free or has a price, a
 * click accepts, and the trip then sails to its end or is cut short by a tap. The fixture wires
 * one floor, one pump, the dock and the character. Entering the departure trigger readies the
 * dock, OnClickButton starts the trip, and stepping the clock carries it on until the island ends,
 * when the price is taken and the next level is saved. The tests steer this through the pump's
 * remaining oil and the Money store, and read the result from the log, the stores and the save
 * data.
 */
#include <algorithm>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/NextLevelTrigger.h"
#include "game/PlayerController.h"
#include "game/StartNewLevel.h"

namespace economy_test {

// One floor with one pump of 100, a dock and the character.
class Departure : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        // With a pump of 100, the oil left is also the percentage left, so leaving is free up to
        // 10 units.
        settings->percentOpenNextLevel = 10;
        // The table has one price, 300; a level beyond it pays 25 percent of the island's value.
        // The settings get a raw pointer, so the fixture's member has to own the table for the
        // whole test.
        leave = std::make_unique<CostValues>();
        leave->OilPumpCosts = {300};
        leave->multiplyCostOilPump = 25;
        settings->costOpenLevel = leave.get();

        auto* island = Make("Island");
        // The object stays inactive while it is wired, so that its level is switched on with the
        // pump already in its floor. The spawner, the game and the dock panels are built the same
        // way.
        island->SetActive(false);
        level = island->AddComponent<LevelController>();
        auto* pumpObject = Make("Pump");
        pumpObject->transform()->SetParent(island->transform());
        pump = pumpObject->AddComponent<OilPumpTrigger>();
        pump->maxCountOil = 100;
        pump->countOil = 100;
        level->PartOfFloor.push_back({{}, {pump}});
        island->SetActive(true);
        auto* spawnerObject = Make("Spawner");
        spawnerObject->SetActive(false);
        auto* spawner = spawnerObject->AddComponent<LevelSpawner>();
        spawner->currentLevel = level;
        spawnerObject->SetActive(true);
        auto* game = Make("Game");
        game->SetActive(false);
        game->AddComponent<GameController>()->spawner = spawner;
        game->SetActive(true);

        auto* character = Make("Player");
        character->SetTag("Player");
        playerCollider = character->AddComponent<engine::BoxCollider>();
        character->AddComponent<PlayerController>();
        character->transform()->SetPosition({0, 0, 0});

        auto* panels = Make("DockPanels");
        panels->SetActive(false);
        dock = panels->AddComponent<StartNewLevel>();
        panels->SetActive(true);
        // Works out the price for the current level; a test that changes the level has to call it
        // again.
        dock->InitPanel();
        auto* trigger = Make("Dock");
        auto* pier = Make("Pier");
        // The pier stands 3 units from the character's start, which leaves a walk to interrupt.
        pier->transform()->SetPosition({3, 0, 0});
        departure = trigger->AddComponent<NextLevelTrigger>();
        departure->firstExitPoint = pier->transform();
        departure->shipPoint = Make("Seat")->transform();
        departure->ship = Make("Ship");
        Step(1);
        InventoryController::Money.SetValue(1000);
        // Taken last, so that times into a departure do not include the frame stepped during
        // set-up.
        startTime = engine::Time::time();
    }
    // Two matching log entries make one ended island; integer division drops an odd one.
    int IslandEnds() const { return log.Count("CURRENT INDEX") / 2; }

    std::unique_ptr<CostValues> leave;
    LevelController* level = nullptr;
    OilPumpTrigger* pump = nullptr;
    engine::BoxCollider* playerCollider = nullptr;
    StartNewLevel* dock = nullptr;
    NextLevelTrigger* departure = nullptr;
    float startTime = 0;
};

// The limit itself is still free: 10 left costs nothing and 10.5 has to be paid. The log line
// shows that the share is compared unrounded.
TEST_F(Departure, FreeAtThePercentageAndForThePriceAbove) {
    const struct {
        double left;
        bool buy;
    } cases[] = {{10, false}, {10.5, true}, {0, false}, {100, true}};
    for (const auto& c : cases) {
        pump->countOil = c.left;
        dock->EnablePanel();
        EXPECT_EQ(dock->isBuy, c.buy) << c.left;
    }
    EXPECT_TRUE(log.Contains("10.5 & 10"));
}

// The price is 300, so 299 leaves the button dead and exactly 300 enables it. EnablePanel runs
// again after the money changes, before the button is read.
TEST_F(Departure, BuyButtonFollowsTheMoney) {
    pump->countOil = 50;
    auto* button = Make("Buy")->AddComponent<engine::Button>();
    dock->buySkip = button;
    InventoryController::Money.SetValue(299);
    dock->EnablePanel();
    EXPECT_FALSE(button->interactable);
    dock->OnClickButton();  // the money fell short: no departure
    EXPECT_FALSE(dock->isNextLevelClick);
    InventoryController::Money.SetValue(300);
    dock->EnablePanel();
    EXPECT_TRUE(button->interactable);
}

TEST_F(Departure, LeavePriceIsTakenOnceWhenTheIslandEnds) {
    pump->countOil = 50;
    departure->OnTriggerEnter(playerCollider);
    ASSERT_TRUE(dock->isBuy);
    // The click starts the trip but takes no money yet; the 300 leaves the store when the island
    // ends, so 1000 becomes 700 once.
    dock->OnClickButton();
    EXPECT_TRUE(departure->isAnimation);
    // A save during the departure keeps the money: the island is still the saved one.
    GameController::Instance()->Save();
    EXPECT_DOUBLE_EQ(SaveDataManager::GetSaveGameData().currency->Money, 1000.0);
    EXPECT_EQ(IslandEnds(), 0);
    // Twelve seconds are enough for the whole trip, the walk and the sailing.
    RunFor(12.0f);
    EXPECT_EQ(IslandEnds(), 1);
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 700.0);
    EXPECT_DOUBLE_EQ(SaveDataManager::GetSaveGameData().currency->Money, 700.0);
    EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 2);
    // A second choice or a late end changes nothing.
    dock->OnClickButton();
    GameController::OnLevelEnd();
    EXPECT_EQ(IslandEnds(), 1);
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 700.0);
}

TEST_F(Departure, TapDuringTheWalkEndsTheIslandAtOnce) {
    // A known tally, so the end of the test can tell whether it was left alone or reset.
    engine::PlayerPrefs::SetFloat("OilPerLevel", 12);
    pump->countOil = 5;  // free
    departure->OnTriggerEnter(playerCollider);
    ASSERT_FALSE(dock->isBuy);
    dock->OnClickButton();
    const engine::Vector3 shipAt = departure->ship->transform()->position();
    Step(5);
    // The tap is queued and the next step delivers it, five frames into the walk.
    engine::InputSystem::Get().Queue(engine::InputEvent::PointerDown({10, 10}));
    Step(1);
    EXPECT_TRUE(departure->isSkip);
    EXPECT_EQ(IslandEnds(), 1);
    RunFor(10.0f);
    EXPECT_EQ(IslandEnds(), 1);
    // The ship must not have moved at all, even ten seconds after the skip.
    EXPECT_EQ(departure->ship->transform()->position(), shipAt);
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 1000.0);
    // A skipped departure neither reports nor resets the island's tallies.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("OilPerLevel", -1), 12.0f);
    for (const std::string& entry : sdk()->history()) EXPECT_EQ(entry.find("per_level"), std::string::npos) << entry;
}

TEST_F(Departure, SailedDepartureReportsAndResetsTheTallies) {
    engine::PlayerPrefs::SetFloat("OilPerLevel", 12);
    pump->countOil = 5;
    departure->OnTriggerEnter(playerCollider);
    dock->OnClickButton();
    RunFor(12.0f);
    ASSERT_EQ(IslandEnds(), 1);
    // The default of -1 tells a tally that was reset to 0 from one that is missing.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("OilPerLevel", -1), 0.0f);
    const auto& h = sdk()->history();
    EXPECT_NE(std::find(h.begin(), h.end(), "CustomEvent take_oil_per_level12"), h.end());
}

// A save at any moment of the departure keeps the character where it stood on the dock, never the
// pier, the ship or the sea.
TEST_F(Departure, SaveDuringTheDepartureKeepsTheDockPosition) {
    pump->countOil = 5;
    // Off the origin on purpose, so a position that was merely left at zero cannot pass for the
    // saved one.
    const engine::Vector3 onDock{0.5f, 0, -0.25f};
    PlayerController::Instance()->transform()->SetPosition(onDock);
    departure->OnTriggerEnter(playerCollider);
    dock->OnClickButton();
    for (const float at : {0.5f, 1.5f, 3.0f, 7.0f}) {
        // The listed times count from the start, so this runs just the remainder: about 0.5, 1,
        // 1.5 and then 4 s. Overshoot from whole frames does not add up.
        RunFor(at - engine::Time::time() + startTime);
        ASSERT_EQ(IslandEnds(), 0) << at;
        GameController::Instance()->Save();
        EXPECT_EQ(SaveDataManager::GetLevelData().Position, onDock) << "a save " << at << " s into the departure";
    }
}

// Level 5 lies past the one-row table. The price first reads as the bare 25, then becomes that
// percentage of the island: a value of 400 would give 100.
TEST_F(Departure, PriceBeyondTheTableIsAShareOfTheIsland) {
    SaveData data;
    data.indexLevel = 5;
    SaveDataManager::SetNewGameData(data);
    dock->InitPanel();
    EXPECT_DOUBLE_EQ(dock->costOpen, 25);  // the percent until the island is valued
    RunFor(0.6f);
    EXPECT_DOUBLE_EQ(dock->costOpen, 25 * GameController::CostAllFloors() / 100);
}

}  // namespace economy_test
