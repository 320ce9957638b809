// Progress the save must keep and deeds that must count once: the island's end and a full save as
// single commits, purchases saved at once, a doubled pump, a floor opened by its trigger, the idle
// tower of a new island, a restore into the mine, a resumed island, both skin-bonus cohorts.
#include "economy/OilPumpTrigger.h"
#include "economy/ToolsPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/JsonRecord.h"
#include "game/CharacterUpgradeLoader.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/ShardOfGround.h"
#include "progression/GetDownMineQuest.h"
#include "progression/QuestFixture.h"

namespace progression_test {

// Adds a minimal island and a counter of commits to the quest fixture. The tests check what
// reaches the store as well as what is held in memory.
class ProgressKept : public QuestFixture {
protected:
    void TearDown() override {
        // CountCommits clears its hook unless the deed throws. Clearing it here as well keeps a
        // hook that refers to a dead local from being called during the teardown.
        engine::PlayerPrefs::SetCommitHook(nullptr);
        QuestFixture::TearDown();
    }
    // An island of one empty floor with its controller awake.
    LevelController* MakeIsland() {
        auto* root = Make("Island");
        // The floor hangs under the root before the controller is added, because the root is
        // active and the controller may look for its floors at once.
        Make("Floor")->transform()->SetParent(root->transform());
        auto* level = root->AddComponent<LevelController>();
        auto* spawner = Make("Spawner")->AddComponent<LevelSpawner>();
        spawner->currentLevel = level;
        auto* o = Make("Game");
        // Kept off until the spawner is assigned, so the game controller never wakes without one.
        o->SetActive(false);
        o->AddComponent<GameController>()->spawner = spawner;
        o->SetActive(true);
        return level;
    }
    // Counts only the commits made while the deed runs. The hook refers to the local counter and
    // so must be gone before the return.
    int CountCommits(const std::function<void()>& deed) {
        int commits = 0;
        engine::PlayerPrefs::SetCommitHook([&] { ++commits; });
        deed();
        engine::PlayerPrefs::SetCommitHook(nullptr);
        return commits;
    }
};

TEST_F(ProgressKept, TheIslandsEndAndAFullSaveAreOneCommitEach) {
    MakeIsland();
    RunFor(1.0f);
    EXPECT_EQ(CountCommits([] { GameController::Instance()->Save(); }), 1);
    ASSERT_TRUE(SaveDataManager::HasLevelData());
    // The island's end both drops the level data and marks the island as ended. With a single
    // commit the store cannot hold one change without the other.
    EXPECT_EQ(CountCommits([] { GameController::OnLevelEnd(); }), 1);
    EXPECT_FALSE(SaveDataManager::HasLevelData());
    EXPECT_TRUE(SaveDataManager::GetSaveGameData().RandomLevelData->isEndLevel);
}

TEST_F(ProgressKept, APurchaseIsSavedAtOnce) {
    MakeIsland();
    auto* o = Make("Tools");
    o->SetActive(false);
    auto* panel = o->AddComponent<ToolsPanel>();
    o->SetActive(true);
    panel->UpdatePick(true);
    panel->UpdateBalon(true);
    // Reads the stored text, not the save in memory, and no save is asked for in between: the
    // purchases must have written it. Both levels are checked, so the second write must not lose
    // the first.
    const auto stored = engine::JsonRecord::FromJson<SaveData>(engine::PlayerPrefs::GetString(SaveDataManager::kGameKey));
    ASSERT_TRUE(stored && stored->characterUpgrade);
    EXPECT_EQ(stored->characterUpgrade->PickLevel, 1);
    EXPECT_EQ(stored->characterUpgrade->BalonLevel, 1);
}

// The pump starts full at 100 of 100, and doubling raises its capacity to 200. That capacity has
// to travel with the record, since the table alone would give 100 again.
TEST_F(ProgressKept, APumpDoubledByAVideoComesBackDoubled) {
    auto* doubled = MakePump(100);
    doubled->DoubleValueInPump();
    ASSERT_EQ(doubled->MaxCountOil(), 200);
    const Oil saved{true, static_cast<float>(doubled->GetNewValue()), doubled->MaxCountOil()};
    const std::string text = engine::JsonRecord::ToJson(saved);
    EXPECT_NE(text.find("\"MaxOil\":200"), std::string::npos) << text;

    struct Case {
        const char* record;
        double capacity;  // after the restore, with a table capacity of 100
    };
    // A stored capacity counts only within what a doubling can give. Anything else falls back to
    // the table's 100 and is not cut to the nearest limit: 1e300 gives 100, not 200.
    const Case cases[] = {
        {R"({"Open":true,"OilValue":0.5,"MaxOil":200})", 200},
        {R"({"Open":true,"OilValue":0.5})", 100},               // written before the field existed
        {R"({"Open":true,"OilValue":0.5,"MaxOil":50})", 100},   // never below the table
        {R"({"Open":true,"OilValue":0.5,"MaxOil":1e300})", 100},  // nor beyond any doubling
    };
    for (const auto& c : cases) {
        const auto oil = engine::JsonRecord::FromJson<Oil>(c.record);
        ASSERT_TRUE(oil) << c.record;
        // A fresh pump for each record, so a capacity restored earlier cannot carry over.
        auto* pump = MakePump(100);
        pump->SetValueFromSaveData(oil->OilValue, oil->Open, oil->MaxOil);
        EXPECT_EQ(pump->MaxCountOil(), c.capacity) << c.record;
        // OilValue is a share of the capacity, not an amount: 0.5 gives 100 in a pump of 200 and
        // 50 in a pump of 100.
        EXPECT_EQ(pump->CountOil(), c.capacity / 2) << c.record;
    }
}

TEST_F(ProgressKept, AFloorOpenedByItsTriggerIsKeptByTheSave) {
    LiftController* lift = MakeTwoStopLift();
    auto* stop = Make("Stop");
    stop->transform()->SetPosition({0, -10, 0});
    lift->floorPoint.emplace_back(stop->transform());  // a third floor, still shut
    auto* player = Make("Player");
    player->SetTag("Player");
    auto* collider = player->AddComponent<engine::BoxCollider>();
    auto* trigger = Make("FloorOpen")->AddComponent<FloorOpenTrigger>();
    // Aims the trigger at the next shut floor, one past the counter of open floors. Opening it
    // moves the counter, so the same number is no longer ahead on the second touch.
    trigger->floorNumberOpen = LiftController::CounterOpensFloor() + 1;
    // The contact is a direct call with the player's collider; no physics step is needed.
    trigger->OnTriggerEnter(collider);
    EXPECT_EQ(CharacterUpgradeLoader::GetDataCharacter().FloorLevel, 1);
    trigger->OnTriggerEnter(collider);  // that floor is open now: the trigger does nothing more
    EXPECT_EQ(CharacterUpgradeLoader::GetDataCharacter().FloorLevel, 1);
    trigger->floorNumberOpen = LiftController::CounterOpensFloor() + 1;
    trigger->OnTriggerEnter(collider);  // past the last floor nothing opens, so nothing is counted
    EXPECT_EQ(CharacterUpgradeLoader::GetDataCharacter().FloorLevel, 1);
}

// Both values are static and outlive the controller that set them. Building the island has to
// reset them, as no step runs before the checks.
TEST_F(ProgressKept, ANewIslandStartsWithItsIdleTowerClosed) {
    GameController::IdleOpen = true;  // as the last island left it
    GameController::LevelIdleIncoming = 7;
    MakeIsland();
    EXPECT_FALSE(GameController::IdleOpen);
    EXPECT_EQ(GameController::LevelIdleIncoming, 0);
}

TEST_F(ProgressKept, ARestoreIntoTheMineIsNoDescentForTheQuest) {
    flags->_isOptimizationGame = true;
    auto* quest = MakeQuest<GetDownMineQuest>(TypeQuest::GetDownMine, 4);
    MakeContainer(MakeSlot(TypeActiveDailyQuest::Simple, {quest}), nullptr, nullptr);
    ActivateAll();
    auto* level = MakeIsland();
    Step();
    LevelData state;
    state.GameType = GameType::Mine;
    LevelLoader::LoadDataToLevel(*level, state);
    // As long a wait as after the real descent below. A count of 0 therefore means the restore was
    // ignored, not that it was read too early.
    RunFor(4.0f);
    EXPECT_EQ(quest->GoalQuest()->CurrentGoal(), 0) << "restored, not descended";
    // The player first returns to the base, so that entering the mine afterwards is a change of
    // place and counts as a descent.
    GameController::PlayerBase(false);
    GameController::PlayerMine(false);
    RunFor(4.0f);
    EXPECT_EQ(quest->GoalQuest()->CurrentGoal(), 1) << "a real descent counts";
}

TEST_F(ProgressKept, IslandReachedIsSentWhenAnIslandIsReachedNotWhenItResumes) {
    // Matches by part of the line, so the progress event and the island's own event are both
    // counted.
    const auto reached = [this] {
        const auto& h = sdk()->history();
        return std::count_if(h.begin(), h.end(), [](const std::string& line) { return line.find("island_reached") != std::string::npos; });
    };
    struct Case {
        bool endLevel;
        long sent;
    };
    // An ended island leads to a new one and sends two events; an unfinished one is only resumed
    // and sends none.
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        SaveData data;
        data.indexLevel = 9;  // island 10 has its own event besides the progress event
        auto& history = data.RandomLevelData.emplace();
        history.isEndLevel = c.endLevel;
        history.twoLastLevels = {1, 4};
        SaveDataManager::SetNewGameData(data);
        // The history keeps growing over the cases, so only the difference belongs to this one.
        const long before = reached();
        LevelSpawner::GetIndexSpawnLevel(0);
        EXPECT_EQ(reached() - before, c.sent) << (c.endLevel ? "reached" : "resumed");
    }
}

// With both flags on, 3 damage must take 10 to 7. Applied once for each cohort it would leave 4.
TEST_F(ProgressKept, BothSkinCohortsOnCountTheDigOnce) {
    flags->_buffsV1 = true;
    flags->_buffsV2 = true;
    auto* o = Make("Shard");
    o->SetActive(false);
    auto* shard = o->AddComponent<ShardOfGround>();
    shard->Health = 10;
    o->SetActive(true);
    shard->TakeDamage(3);
    EXPECT_EQ(shard->Health, 7);
}

TEST_F(ProgressKept, TheHeadlessSoundDeviceKeepsOnlyTheLatestStarts) {
    engine::NullAudioDevice device;
    const auto clip = engine::AudioClip::Create("click", 10, 1, 44100);
    ASSERT_TRUE(clip);
    // Three times the kept number of sounds are started and stopped, so the lists must drop
    // entries twice over. The last voice is one less than the number of starts because voices
    // count from 0.
    for (int i = 0; i < 3 * static_cast<int>(engine::NullAudioDevice::kKept); ++i) {
        engine::AudioPlayback playback;
        playback.voice = i;
        device.Start(playback, *clip);
        device.Stop(i);
    }
    EXPECT_LE(device.played.size(), engine::NullAudioDevice::kKept);
    EXPECT_LE(device.stopped.size(), engine::NullAudioDevice::kKept);
    EXPECT_EQ(device.played.back().voice, 3 * static_cast<int>(engine::NullAudioDevice::kKept) - 1);
    // The newest entry of both lists must be the same voice: it is the oldest entries that go, not
    // the new ones that are refused.
    EXPECT_EQ(device.stopped.back(), device.played.back().voice);
}

}  // namespace progression_test
