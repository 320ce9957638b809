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

    PlayBot bot{[this] { PlayFrame(); }};
};

TEST_F(Playthrough, IslandOneByInputAlone) {
    ASSERT_EQ(StartGame(), 1) << "a fresh data folder starts on island 1";
    const std::vector<OilPumpTrigger*> first = PlayBot::Pumps(1);
    ASSERT_FALSE(first.empty()) << "floor 1 has pumps";

    // First half: every pump of floor 1 bought and pumped dry, the oil and gems sold, the pick upgraded.
    ASSERT_TRUE(bot.ClearFloor(1));
    ASSERT_TRUE(bot.SellAndUpgrade());
    for (auto* pump : PlayBot::Pumps(1)) {
        EXPECT_TRUE(pump->IsBought());
        EXPECT_EQ(pump->CountOil(), 0);
    }
    EXPECT_GE(GameController::GamePickLevel, 1) << "the pick was upgraded with money";
    bot.Wait(1);
    EXPECT_TRUE(CountersAtRest());

    // Quit and start again on the same data folder: the island comes back as it was left.
    const Snapshot before = Take();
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

    // Second half, from the restored island: the rest of floor 1 dug for its gems, sold, upgraded.
    ASSERT_TRUE(bot.ClearFloor(1));
    ASSERT_TRUE(bot.SellAndUpgrade());
    EXPECT_EQ(InventoryController::GetOilValue(), 0);
    EXPECT_EQ(InventoryController::CountGems(), 0);
    EXPECT_FALSE(bot.upgrades().empty()) << "the money bought tool upgrades";
    std::printf("[ playthrough ] island 1 played for %.0f s of game time; upgrades bought: %zu\n", bot.seconds(),
                bot.upgrades().size());
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace playthrough_test
