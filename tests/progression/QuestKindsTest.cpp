/*
 * Checks what decides whether a quest may be drawn, how its goal is worked out from the scene, how
 * progress counts, and what receiving it pays. Goal tests put pumps or shards into the scene
 * first, then build quest, slot and container and run one step, because the goal is taken from
 * what the scene holds at that moment. Progress then goes through NextGoal, and completion is read
 * back from the quest. Gems, money, the teleport stone and the game levels are static state that
 * the tests set themselves.
 */
#include <functional>

#include "game/ShardOfGround.h"
#include "progression/BuyFloorQuest.h"
#include "progression/GetDownMineQuest.h"
#include "progression/MineAllOilGoalQuest.h"
#include "progression/MineAllOilQuest.h"
#include "progression/MineGemsGoalQuest.h"
#include "progression/MineGemsQuest.h"
#include "progression/MineOilGoalQuest.h"
#include "progression/MineOilQuest.h"
#include "progression/NextLevelQuest.h"
#include "progression/OilPumpQuest.h"
#include "progression/QuestFixture.h"
#include "progression/SellGemsQuest.h"
#include "progression/TeleportQuest.h"
#include "progression/UpgradeBigOilPumpQuest.h"

namespace progression_test {

class QuestKinds : public QuestFixture {
public:
    // Pumps are made in list order, which matters to the goals that take the first qualifying
    // ones.
    void Pumps(std::initializer_list<double> stocks) {
        for (double s : stocks) MakePump(s);
    }
    void Shards(int count) {
        for (int i = 0; i < count; ++i) {
            auto* o = Make("Shard");
            // The object stays off until IndexGem is set, so the shard never goes active with a
            // default kind. Kinds alternate 0, 1, 0, 1.
            o->SetActive(false);
            o->AddComponent<ShardOfGround>()->IndexGem = i % 2;
            o->SetActive(true);
        }
    }
    // Heavy slot holding one quest of the kind, drawn; goals are worked out at the scene start.
    template <class Kind, class Goal>
    Goal* HeavyQuest(TypeQuest type) {
        auto* quest = MakeQuest<Kind, Goal>(type);
        auto* slot = MakeSlot(TypeActiveDailyQuest::Heavy, {quest});
        MakeContainer(nullptr, nullptr, slot);
        // Pumps or shards must exist before this point: the step below runs the scene start that
        // reads them.
        ActivateAll();
        Step();
        // The unchecked cast holds because the same Goal type was given to MakeQuest above.
        return static_cast<Goal*>(quest->GoalQuest());
    }
};

// Each row makes the quest before its world, so IsGenerate has to look at the scene when asked and
// not remember what it saw on creation.
TEST_F(QuestKinds, EligibilityTable) {
    // The rows sit around the limits. Next level goes by the sum: 0.5 + 0.4 = 0.9 passes, while
    // 0.6 + 0.6 = 1.2 fails although neither pump holds a whole unit. Mine oil needs one pump with
    // at least 1, or one not set up (-1). Mine all oil accepts three stocked pumps but neither
    // none nor four, and a dry pump is not counted.
    const struct {
        const char* name;
        std::function<DailyQuest*(QuestKinds&)> kind;
        std::function<void(QuestKinds&)> world;
        bool eligible;
    } rows[] = {
        {"next level, 0.5 + 0.4 left", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<NextLevelQuest>(TypeQuest::NextLevel); },
         [](QuestKinds& t) { t.Pumps({0.5, 0.4}); }, true},
        {"next level, 0.6 + 0.6 left", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<NextLevelQuest>(TypeQuest::NextLevel); },
         [](QuestKinds& t) { t.Pumps({0.6, 0.6}); }, false},
        {"next level, no pumps", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<NextLevelQuest>(TypeQuest::NextLevel); },
         [](QuestKinds&) {}, true},
        {"mine oil, a pump with exactly 1", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<MineOilQuest>(TypeQuest::MineOil); },
         [](QuestKinds& t) { t.Pumps({0, 1}); }, true},
        {"mine oil, a pump not set up", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<MineOilQuest>(TypeQuest::MineOil); },
         [](QuestKinds& t) { t.Pumps({-1}); }, true},
        {"mine oil, pumps nearly dry", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<MineOilQuest>(TypeQuest::MineOil); },
         [](QuestKinds& t) { t.Pumps({0.9, 0}); }, false},
        {"mine all oil, three with stock", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<MineAllOilQuest>(TypeQuest::MineAllOil); },
         [](QuestKinds& t) { t.Pumps({5, 6, 7, 0}); }, true},
        {"mine all oil, four with stock", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<MineAllOilQuest>(TypeQuest::MineAllOil); },
         [](QuestKinds& t) { t.Pumps({5, 6, 7, 8}); }, false},
        {"mine all oil, no pumps", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<MineAllOilQuest>(TypeQuest::MineAllOil); },
         [](QuestKinds&) {}, false},
        {"teleport without the stone", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<TeleportQuest>(TypeQuest::Teleport); },
         [](QuestKinds&) {}, false},
        {"teleport with the stone", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<TeleportQuest>(TypeQuest::Teleport); },
         [](QuestKinds&) { InventoryController::TeleportStone.SetValue(true); }, true},
        {"idle tower closed", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<OilPumpQuest>(TypeQuest::OilPump); },
         [](QuestKinds&) {}, false},
        {"idle tower open", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<UpgradeBigOilPumpQuest>(TypeQuest::UpgradeBigPump); },
         [](QuestKinds&) { GameController::IdleOpen = true; }, true},
        {"buy floor without lifts", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<BuyFloorQuest>(TypeQuest::BuyFloor); },
         [](QuestKinds&) {}, false},
        {"mine gems always", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<MineGemsQuest>(TypeQuest::MineGems); },
         [](QuestKinds&) {}, true},
        {"sell gems always", [](QuestKinds& t) -> DailyQuest* { return t.MakeQuest<SellGemsQuest>(TypeQuest::SellGems); },
         [](QuestKinds&) {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one scene and the static flags, so pumps, stone and idle tower are put
        // back first; otherwise an earlier row would decide a later one.
        for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>()) engine::Object::DestroyImmediate(pump->gameObject());
        InventoryController::TeleportStone.SetValue(false);
        GameController::IdleOpen = false;
        DailyQuest* quest = row.kind(*this);
        row.world(*this);
        EXPECT_EQ(quest->IsGenerate(), row.eligible);
        EXPECT_EQ(quest->IsGenerate(), row.eligible);  // asking again changes nothing
    }
}

TEST_F(QuestKinds, GoalAddsWholeAmountsAndPinsTheCounterAtTheGoal) {
    auto* quest = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine, 3);
    ActivateAll();
    GoalQuest* goal = quest->GoalQuest();
    // Fractions are dropped per call and not carried over: 0.5 and 0.9 leave 0, where a running
    // sum of 1.4 would give 1. The 2.7 below then adds 2.
    goal->NextGoal(0.5f);
    goal->NextGoal(0.9f);
    EXPECT_EQ(goal->CurrentGoal(), 0);
    goal->NextGoal(2.7f);
    EXPECT_EQ(goal->CurrentGoal(), 2);
    EXPECT_FALSE(quest->IsComplete());
    // 2 + 5 = 7 passes the goal of 3, so the counter stops at 3.
    goal->NextGoal(5);
    EXPECT_EQ(goal->CurrentGoal(), 3);
    EXPECT_TRUE(quest->IsComplete());
    // Completion pays nothing; later deeds keep the counter at the goal.
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 0.0);
    // This amount is far beyond the range of int, where a plain conversion is undefined behaviour,
    // so the limit has to be applied before converting.
    goal->NextGoal(1e30f);
    EXPECT_EQ(goal->CurrentGoal(), 3);
}

TEST_F(QuestKinds, MineOilGoalIsTheFirstQualifyingPumpsStock) {
    Pumps({1, 250.7, 40});  // exactly 1 does not count towards the goal
    auto* goal = HeavyQuest<MineOilQuest, MineOilGoalQuest>(TypeQuest::MineOil);
    EXPECT_EQ(goal->MaxGoal(), 250);
    // 249 is one short of the goal. The next 10 would make 259, and the counter stops at 250. The
    // pump with 40 plays no part, since 250.7 comes first.
    goal->NextGoal(249);
    EXPECT_FALSE(goal->Quest()->IsComplete());
    goal->NextGoal(10);
    EXPECT_TRUE(goal->Quest()->IsComplete());
    EXPECT_EQ(goal->CurrentGoal(), 250);
}

TEST_F(QuestKinds, MineAllOilGoalSumsTheFirstThreeQualifyingPumps) {
    // Stocks are cut to whole units before adding: 10 + 20 + 100 = 130, while cutting the sum
    // 131.4 would give 131. The pump with 1 is skipped, and 40 is left out as the fourth to
    // qualify.
    Pumps({10.9, 1, 20.5, -1, 40});
    auto* goal = HeavyQuest<MineAllOilQuest, MineAllOilGoalQuest>(TypeQuest::MineAllOil);
    EXPECT_DOUBLE_EQ(goal->MaxGoal(), 10 + 20 + 100);  // the unset pump counts its capacity
    goal->NextGoal(200);
    EXPECT_EQ(goal->CurrentGoal(), 130);
    EXPECT_TRUE(goal->Quest()->IsComplete());
}

TEST_F(QuestKinds, MineGemsGoalCountsShardsOrDrawsWhenThereAreMany) {
    Shards(60);
    auto* goal = HeavyQuest<MineGemsQuest, MineGemsGoalQuest>(TypeQuest::MineGems);
    EXPECT_DOUBLE_EQ(goal->MaxGoal(), 60);
    Shards(60);
    // The slot holds a single quest, so the redraw picks the same one and `goal` stays the object
    // to look at. With 120 shards the goal is drawn from 50 up to but not including 80, hence a
    // range check.
    ContainerDailyQuests::Instance()->HeavyActiveQuest()->RegenerateActiveQuest();  // goal worked out again
    EXPECT_GE(goal->MaxGoal(), 50);
    EXPECT_LT(goal->MaxGoal(), 80);
}

TEST_F(QuestKinds, QuestCompletedOnAnEarlierIslandReadsCounterOverCounter) {
    auto* quest = MakeQuest<MineOilQuest, MineOilGoalQuest>(TypeQuest::MineOil);
    // The quest's state and the first-open key must be in place before ActivateAll, as they stand
    // for what an earlier run left behind.
    quest->IsActive(true);
    quest->IsPrevious(true);
    quest->IsComplete(true);
    quest->GoalQuest()->CurrentGoal(80);
    engine::PlayerPrefs::SetInt(ActiveQuest::kFirstOpenKey, 1);
    MakePump(300);
    auto* slot = MakeSlot(TypeActiveDailyQuest::Heavy, {quest});
    MakeContainer(nullptr, nullptr, slot);
    ActivateAll();
    Step();
    auto* goal = static_cast<MineOilGoalQuest*>(quest->GoalQuest());
    EXPECT_EQ(goal->MaxGoal(), 300);
    // The goal is first taken from the new pump (300) and replaced by the counter a little later,
    // so the two checks must stay on either side of this wait. The quest then reads 80 of 80.
    RunFor(0.6f);
    EXPECT_EQ(goal->MaxGoal(), 80);
}

TEST_F(QuestKinds, RewardsByTier) {
    // Balloon level 4: row 5 of both tables, whatever the pick's level.
    balon->Upgrade = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {1000, 0}};
    pick->Upgrade = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {501, 0}};
    // Level 4 leads to index 5 in both lists, and the simple reward is the mean of the two values:
    // (1000 + 501) / 2 = 750.5. Integer division would lose the half.
    GameController::GameBalonLevel = 4;
    GameController::GamePickLevel = 0;
    auto* simple = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine);
    auto* medium = MakeQuest<SellGemsQuest>(TypeQuest::SellGems, 3, 7, 1);
    auto* badGem = MakeQuest<SellGemsQuest>(TypeQuest::SellGems, 3, 7, 9);
    ActivateAll();
    InventoryController::Gems.SetValue({0, 2});
    int gemUpdates = 0;
    InventoryController::Gems.SubscripeChanges([&](const std::vector<int>&) { ++gemUpdates; });
    // Cleared after subscribing, so a call made during the subscription itself is not counted.
    gemUpdates = 0;

    simple->Receive();
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 750.5);
    medium->Receive();
    // The medium reward adds its 7 to gem kind 1, giving 2 + 7 = 9, and subscribers hear of it
    // once.
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 9}));
    EXPECT_EQ(gemUpdates, 1);
    badGem->Receive();
    // Kind 9 lies outside the two-entry list: nothing is paid, the list does not grow, and the
    // kind is logged.
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{0, 9}));
    EXPECT_TRUE(log.Contains("gem kind 9"));
}

}  // namespace progression_test
