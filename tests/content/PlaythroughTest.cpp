// The shipped game played from a fresh data folder by input alone: joystick pushes and taps on the
// buttons the player sees, quitting once the tower stands and going on from the restored island.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "content/PlayBot.h"
#include "content/ShippedGame.h"
#include "economy/CounterText.h"
#include "economy/IdleIncomeTankOil.h"
#include "economy/IdleIncomeTrigger.h"
#include "economy/OilPumpTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ABSettings.h"
#include "game/DialogWindow.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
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
        double tower = 0;                             // oil in the tower's tank
    };
    static Snapshot Take() {
        Snapshot s{PlayerController::Position(), InventoryController::Money.Value(), InventoryController::GetOilValue(),
                   InventoryController::CountGems(), GameController::GamePickLevel, GameController::GameBalonLevel, {}};
        for (int floor = 1; floor <= 8; ++floor)
            for (auto* pump : PlayBot::Pumps(floor)) s.pumps.emplace_back(pump->IsBought(), pump->CountOil());
        if (auto* tower = engine::FindObjectOfType<IdleIncomeTrigger>(); tower && tower->tank)
            s.tower = tower->tank->GetCountIncome();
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
    ASSERT_GT(lift->CountFloors() - 1, 1) << "island 1 has several floors";
    bool tower = false;
    bool restarted = false;

    // Once the tower stands: quit, and start again two hours later on the same data folder. The island
    // comes back as it was left, and the tower reports and holds what it made meanwhile; the next
    // floor's round collects it.
    const auto restartOnceTheTowerStands = [&](int) -> ::testing::AssertionResult {
        if (!GameController::IdleOpen || restarted) return ::testing::AssertionSuccess();
        restarted = true;
        bot.Wait(1);
        EXPECT_TRUE(CountersAtRest());
        const Snapshot before = Take();
        const int open = LiftController::CounterOpensFloor();
        QuitAndRestart(std::chrono::hours(2));
        if (StartGame() != 1) return ::testing::AssertionFailure() << "the restart is not on island 1";
        const Snapshot after = Take();
        EXPECT_LT(engine::Vector3::Distance(after.at, before.at), 0.05f);
        EXPECT_EQ(after.money, before.money);
        EXPECT_EQ(after.oil, before.oil);
        EXPECT_EQ(after.gems, before.gems);
        EXPECT_EQ(after.pick, before.pick);
        EXPECT_EQ(after.tank, before.tank);
        EXPECT_EQ(after.pumps, before.pumps);
        EXPECT_EQ(LiftController::CounterOpensFloor(), open);
        if (!GameController::IdleOpen) return ::testing::AssertionFailure() << "the tower is not restored";

        auto* dialog = engine::FindObjectOfType<DialogWindow>(true);
        if (!dialog || !dialog->message) return ::testing::AssertionFailure() << "the island has no hint dialog";
        if (!bot.RunUntil([&] { return dialog->message->gameObject()->activeInHierarchy(); }, 3))
            return ::testing::AssertionFailure() << "no report of the two hours away";
        std::printf("[ playthrough ] after two hours away: \"%s\"\n", dialog->message->text.c_str());
        const IdleIncomeTankOil* tank = engine::FindObjectOfType<IdleIncomeTrigger>()->tank.get();
        const double made = std::trunc(GameSettings::GetIdleIncome(GameController::LevelIdleIncoming).ProductionUpgrade * 2);
        const double capacity = IdleIncomeTankOil::Capacity(GameController::LevelIdleIncoming);
        EXPECT_NEAR(tank->GetCountIncome(), std::min(capacity, before.tower + made), 2.0)
            << "the tower's tank does not hold the oil of the two hours away";
        // Read, the report is closed; its button is the dialog's own.
        engine::Button* okay = nullptr;
        for (auto* button : dialog->GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name() == "Okay") okay = button;
        bot.Wait(0.5f);
        if (auto tapped = bot.Tap(okay, "the report's OK button"); !tapped) return tapped;
        if (!bot.RunUntil([&] { return !dialog->gameObject()->activeInHierarchy(); }, 2))
            return ::testing::AssertionFailure() << "the report stays on the screen after its OK";
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(bot.PlayIsland(tower, restartOnceTheTowerStands));
    ASSERT_TRUE(tower) << "the tower was never affordable";
    EXPECT_TRUE(restarted);
    EXPECT_GE(GameController::GamePickLevel, 1) << "the pick was upgraded with money";
    std::printf("[ playthrough ] island 1 played for %.0f s of game time (%.1f min); upgrades: %zu\n", bot.seconds(),
                bot.seconds() / 60, bot.upgrades().size());

    // The island is done: sail on from the dock and arrive on the next island, the night one in this
    // cohort.
    ASSERT_TRUE(ABSettings::IsNightLevel());
    ASSERT_TRUE(bot.SailOn());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 2) << "the night island comes second";
    EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 1) << "the second island is the one saved";
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

// Outside the night cohort, finishing island 1 by play sails to island 3, and starting again resumes
// there. (The later islands follow in order; their sequence is checked on the save record by the game
// flow tests, since playing each through would take CI minutes apiece.)
TEST_F(Playthrough, OutsideTheNightCohortIslandOneLeadsToIslandThree) {
    ASSERT_EQ(StartGame(), 1);
    ABSettings::SetIsNightLevel(false);
    bool tower = false;
    ASSERT_TRUE(bot.PlayIsland(tower));
    ASSERT_TRUE(bot.SailOn());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 3);
    bot.Wait(1);
    QuitAndRestart();
    EXPECT_EQ(StartGame(), 3) << "starting again resumes the island sailed to";
    EXPECT_EQ(log.errors.size(), 0u) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace playthrough_test
