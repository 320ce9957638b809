// The shipped game played from a fresh data folder by input alone: joystick pushes and taps on the
// buttons the player sees, quitting halfway and going on from the restored island.
#include <gtest/gtest.h>

#include <cstdio>

#include "content/PlayBot.h"
#include "content/ShippedGame.h"
#include "economy/CounterText.h"
#include "economy/OilPumpTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LiftController.h"
#include "game/SaveDataManager.h"

namespace playthrough_test {

using testing_support::PlayBot;

class Playthrough : public testing_support::ShippedGame {
protected:
    // The island's stores and pumps as the player sees them, to compare across a restart.
    struct Snapshot {
        engine::Vector3 at;
        double money = 0;
        double oil = 0;
        double gems = 0;
        int pick = 0;
        int tank = 0;
        std::vector<std::pair<bool, double>> pumps;  // bought, oil left
    };
    static Snapshot Take() {
        Snapshot s{PlayerController::Position(), InventoryController::Money.Value(), InventoryController::GetOilValue(),
                   InventoryController::CountGems(), GameController::GamePickLevel, GameController::GameBalonLevel, {}};
        for (int floor = 1; floor <= 8; ++floor)
            for (auto* pump : PlayBot::Pumps(floor)) s.pumps.emplace_back(pump->IsBought(), pump->CountOil());
        return s;
    }

    // The HUD counters are back at their size once their pops are over.
    static ::testing::AssertionResult CountersAtRest() {
        for (auto* counter : engine::FindObjectsOfType<CounterText>()) {
            if (!counter->image) continue;
            const float scale = counter->image->transform()->localScale().x;
            if (std::abs(scale - counter->initialScale.x) > 1e-3f)
                return ::testing::AssertionFailure() << counter->gameObject()->name() << " stays at scale " << scale;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(Playthrough, IslandOneByInputAlone) {
    ASSERT_EQ(StartGame(), 1) << "a fresh data folder starts on island 1";
    LiftController* lift = PlayBot::Lift();
    ASSERT_NE(lift, nullptr);
    const int floors = lift->CountFloors() - 1;
    ASSERT_GT(floors, 1) << "island 1 has several floors";
    bool tower = false;

    for (int floor = 1; floor <= floors; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        ASSERT_EQ(LiftController::CounterOpensFloor(), floor);
        // Every pump of the floor bought and pumped dry, the ground dug to the floor's end, all sold.
        ASSERT_TRUE(bot.ClearFloor(floor));
        for (auto* pump : PlayBot::Pumps(floor)) {
            EXPECT_TRUE(pump->IsBought());
            EXPECT_EQ(pump->CountOil(), 0);
        }
        if (tower) {
            ASSERT_TRUE(bot.CollectTower());
        }
        ASSERT_TRUE(bot.SellAndUpgrade(false));
        // The money goes to the next floor first; the tools get what the floor after leaves over, and
        // the tower is built once every floor is open.
        double nextFloor = 0;
        if (floor < floors) {
            ASSERT_TRUE(bot.BuyNextFloor(nextFloor));
        }
        if (!tower && !LiftController::Levels()) {
            ASSERT_TRUE(bot.BuyTower(tower));
        }
        ASSERT_TRUE(bot.BuyTools(nextFloor));

        if (floor == (floors + 1) / 2) {
            // Halfway: quit and start again on the same data folder; the island comes back as it was left.
            bot.Wait(1);
            EXPECT_TRUE(CountersAtRest());
            const Snapshot before = Take();
            const int open = LiftController::CounterOpensFloor();
            QuitAndRestart();
            ASSERT_EQ(StartGame(), 1);
            const Snapshot after = Take();
            EXPECT_LT(engine::Vector3::Distance(after.at, before.at), 0.05f);
            EXPECT_EQ(after.money, before.money);
            EXPECT_EQ(after.oil, before.oil);
            EXPECT_EQ(after.gems, before.gems);
            EXPECT_EQ(after.pick, before.pick);
            EXPECT_EQ(after.tank, before.tank);
            EXPECT_EQ(after.pumps, before.pumps);
            EXPECT_EQ(LiftController::CounterOpensFloor(), open);
            EXPECT_EQ(GameController::IdleOpen, tower);
        }
    }
    ASSERT_TRUE(tower) << "the tower was never affordable";
    EXPECT_GE(GameController::GamePickLevel, 1) << "the pick was upgraded with money";
    std::printf("[ playthrough ] island 1 played for %.0f s of game time (%.1f min); upgrades: %zu\n", bot.seconds(),
                bot.seconds() / 60, bot.upgrades().size());

    // The island is done: sail on from the dock and arrive on the next island.
    ASSERT_TRUE(bot.SailOn());
    EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 1) << "the second island is the one saved";
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace playthrough_test
