/*
 * Plays an island from its build to its end and checks what the game saves, restores and reports
 * along the way. Tests that need a running game call MakeIsland, which builds the hierarchy and
 * starts a LevelController, a LevelSpawner and a GameController on it. They then advance the world
 * with Step or RunFor and read the outcome from SaveDataManager, the log or the event history.
 * Where a test depends on saved data, that data is stored before the island is built. Much of this
 * state is static, so looped cases reset or destroy what the last one left behind.
 */
#include "economy/OilPumpTrigger.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/JsonRecord.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/PlayTimeEvents.h"
#include "game/PlayerController.h"
#include "game/GroundCluster.h"
#include "engine/render/MeshRenderer.h"

namespace game_test {

// Holds the GameController of the latest MakeIsland call in `controller`. A test that builds
// several islands must destroy that object between them, or an earlier controller would go on
// running beside the new one.
class GameFlow : public GameCoreFixture {
protected:
    // An island with `floors` floors of `pieces` ground pieces and one pump each, built as the scene would be.
    LevelController* MakeIsland(int floors, int pieces) {
        auto* root = Make("Island");
        for (int f = 0; f < floors; ++f) {
            auto* floor = Make("Floor");
            floor->transform()->SetParent(root->transform());
            for (int p = 0; p < pieces; ++p) {
                auto* piece = Make("Piece")->AddComponent<RandomizeGemsSpawn>();
                piece->floorNumber = f;
                piece->gameObject()->AddComponent<GroundCluster>();
                // Ten shards per piece, 0.5 apart along z, so shard indexes run from 0 to 9 and an
                // untouched piece reports ten of them.
                for (int s = 0; s < 10; ++s) {
                    auto* shard = Make("Shard");
                    shard->AddComponent<engine::MeshRenderer>();
                    shard->transform()->SetParent(piece->transform());
                    shard->transform()->SetLocalPosition({0, 0, static_cast<float>(s) * 0.5f});
                }
                piece->transform()->SetParent(floor->transform());
            }
            auto* pump = Make("Pump")->AddComponent<OilPumpTrigger>();
            // Stock and capacity are both 100, so a new pump is full and countOil reads directly
            // as a percentage: 25 gives a GetNewValue of 0.25.
            pump->maxCountOil = 100;
            pump->countOil = 100;
            pump->transform()->SetParent(floor->transform());
        }
        // Added only after the floors hang under the root. No code here fills PartOfFloor, yet the
        // tests index it, so the level collects its floors, pieces and pumps from the hierarchy.
        auto* level = root->AddComponent<LevelController>();
        auto* spawner = Make("Spawner")->AddComponent<LevelSpawner>();
        spawner->currentLevel = level;
        auto* controllerObject = Make("Game");
        // Kept inactive until the spawner is assigned, so the controller does not wake without
        // one.
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<GameController>();
        controller->spawner = spawner;
        controllerObject->SetActive(true);
        return level;
    }
    GameController* controller = nullptr;
};

TEST_F(GameFlow, NextIslandIndexAtTheEnd) {
    // From island 0 a day run skips to 2 while a night run goes to 1, and the night run from 1
    // goes on to 3. From 5 both kinds of run simply move to 6.
    const struct {
        int from;
        bool night;
        int to;
    } cases[] = {{0, false, 2}, {0, true, 1}, {1, true, 3}, {5, false, 6}, {5, true, 6}};
    for (const auto& c : cases) {
        // Drops the state cached by the previous case, whose ended level would otherwise carry
        // over into this one.
        SaveDataManager::ResetCache();
        SaveData data;
        data.indexLevel = c.from;
        SaveDataManager::SetNewGameData(data);
        MakeIsland(1, 1);
        ABSettings::SetIsNightLevel(c.night);
        const double before = SaveDataManager::AllPlayTime();
        RunFor(3.0f);
        // Called twice on purpose: if the end were handled again, the index would advance a second
        // time and miss c.to.
        GameController::OnLevelEnd();
        GameController::OnLevelEnd();  // a second call changes nothing
        const SaveData& saved = SaveDataManager::GetSaveGameData();
        EXPECT_EQ(saved.indexLevel, c.to) << c.from;
        EXPECT_TRUE(saved.RandomLevelData->isEndLevel);
        EXPECT_EQ(saved.characterUpgrade->FloorLevel, 0);
        // Ending an island leaves only the game record. A remaining level record would describe an
        // island that is already finished.
        EXPECT_FALSE(SaveDataManager::HasLevelData());
        // Three seconds were played. The tolerance of 1.01 accepts a total that is up to one whole
        // second off, so 2 or 4 also pass.
        EXPECT_NEAR(SaveDataManager::AllPlayTime() - before, 3, 1.01);
        // The next case builds its own controller, so this one goes first.
        engine::Object::DestroyImmediate(controller->gameObject());
    }
}

TEST_F(GameFlow, NoSaveDuringTheIslandsEnd) {
    MakeIsland(1, 1);
    GameController::OnLevelEnd();
    // The stored text is taken after the end was written. Comparing it again after the focus loss
    // and the pause shows that neither of them rewrote the game record.
    const std::string written = engine::PlayerPrefs::GetString("game");
    world->SendApplicationFocus(false);
    world->SendApplicationPause(true);
    EXPECT_FALSE(SaveDataManager::HasLevelData());
    EXPECT_EQ(engine::PlayerPrefs::GetString("game"), written);
}

TEST_F(GameFlow, SwitchToTheBaseSavesOnceAndOnlyWhenLeavingTheMine) {
    MakeIsland(2, 2);
    // The character has not been in the mine yet, so this switch is no return and must not mark
    // the first game as started.
    GameController::PlayerBase(true);
    EXPECT_FALSE(SaveDataManager::IsFirstGameStarted());
    GameController::PlayerMine(true);
    GameController::PlayerBase(true);
    EXPECT_TRUE(SaveDataManager::IsFirstGameStarted());
    EXPECT_TRUE(SaveDataManager::HasLevelData());
    // A save made on the way up belongs to an island still being played, unlike the one OnLevelEnd
    // writes.
    EXPECT_FALSE(SaveDataManager::GetSaveGameData().RandomLevelData->isEndLevel);
}

TEST_F(GameFlow, LevelStateRoundTripAndShortRecords) {
    LevelController* level = MakeIsland(3, 4);
    ASSERT_EQ(level->FloorCount(), 3);
    level->PartOfFloor[1].Ground[0]->IndexMaterial = 2;
    // Leaves three of the ten shards standing. The same list, 0, 3 and 9, must come back from
    // GetCountEnableShard after the restore.
    level->PartOfFloor[1].Ground[2]->LoadDataShard({0, 3, 9}, 0);
    level->PartOfFloor[2].Pumps[0]->countOil = 25;
    level->PartOfFloor[2].Pumps[0]->isBought = true;
    GameController::IdleOpen = true;
    GameController::LevelIdleIncoming = 4;
    const LevelData saved = LevelLoader::GetDataFromLevelToSave(*level);
    const auto text = engine::JsonRecord::ToJson(saved);
    const auto back = engine::JsonRecord::FromJson<LevelData>(text);
    ASSERT_TRUE(back.has_value());
    // Writing the parsed record again and comparing the texts covers each field that is written,
    // without a field-by-field comparison. A value lost in parsing would show up as a different
    // text.
    EXPECT_EQ(engine::JsonRecord::ToJson(*back), text);

    // Dug shards stay dug: the restore of the same state changes nothing.
    level->PartOfFloor[2].Pumps[0]->countOil = 100;
    // The pump's stock and the idle flag are moved away from the saved values first, so the checks
    // below can pass only if the load really puts them back.
    GameController::IdleOpen = false;
    LevelLoader::LoadDataToLevel(*level, *back);
    EXPECT_EQ(level->PartOfFloor[1].Ground[2]->GetCountEnableShard().IndexShard, (std::vector<int>{0, 3, 9}));
    EXPECT_EQ(level->PartOfFloor[1].Ground[2]->IndexMaterial, 2);
    EXPECT_NEAR(level->PartOfFloor[2].Pumps[0]->GetNewValue(), 0.25, 1e-6);
    EXPECT_TRUE(GameController::IdleOpen);
    EXPECT_EQ(GameController::LevelIdleIncoming, 4);

    // A state from another island: fewer floors and pieces, one extra record; paired up to the shorter.
    LevelData other = *back;
    // Grounds holds one record per floor, and inside it IndexShard has one entry per piece. The
    // cut leaves a record for floor 0 alone, with shards for its first piece, while five oil
    // records meet a single pump and three chest entries meet a level built without chests.
    other.Grounds.resize(1);
    other.Grounds[0].IndexShard.resize(1);
    other.Grounds[0].Oils.resize(5);
    other.DefaultChestOnLevel = {true, true, true};
    level->OilSubscribe();  // the pumps hooked, as the island's spawner does
    LevelLoader::LoadDataToLevel(*level, other);
    // Floor 0's unbought pump keeps its full stock, floor 1 is untouched, floor 2 keeps its quarter:
    // (1 + 1 + 0.25) / 3 pumps.
    EXPECT_NEAR(level->GetPercentFromOil(), 75.0f, 1e-3f);
    EXPECT_EQ(level->PartOfFloor[0].Ground[0]->GetCountEnableShard().IndexShard.size(), 10u) << "the short record's block";
    EXPECT_NEAR(level->PartOfFloor[2].Pumps[0]->GetNewValue(), 0.25, 1e-6);
}

// A restored position is kept while there is ground under it; over nothing (the sea, say, from a save
// made on the ship) the character starts at the island's spawn on the base instead.
TEST_F(GameFlow, RestoredPositionNeedsGroundUnderIt) {
    // The base box is 1 thick and centred at y -0.5, so its top is at 0 and it reaches 5 units out
    // in x and z. The mine floor's top is at -5 and it is only 1 deep in z.
    auto* island = Make("Base ground")->AddComponent<engine::BoxCollider>();
    island->size = {10, 1, 10};
    island->transform()->SetPosition({0, -0.5f, 0});
    auto* floor = Make("Mine floor")->AddComponent<engine::BoxCollider>();
    floor->size = {10, 1, 1};
    floor->transform()->SetPosition({0, -5.5f, 0});
    const engine::Vector3 spawn{-4, 0, -3};
    // The kept positions are over a box: (2, 0, 1) on the base and (1, -4, 0) one unit above the
    // mine floor. The rejected ones miss both, since z -15 is past the base's edge at -5 and x 30
    // is past the mine floor's edge at 5.
    const struct {
        engine::Vector3 saved;
        GameType type;
        bool kept;
    } cases[] = {
        {{2, 0, 1}, GameType::Base, true},
        {{0, 0, -15}, GameType::Base, false},
        {{1, -4, 0}, GameType::Mine, true},
        {{30, -4, 0}, GameType::Mine, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved.x << ", " << c.saved.y << ", " << c.saved.z);
        log.Clear();
        LevelData state;
        state.Position = c.saved;
        state.GameType = c.type;
        // The level state is stored and the player stands at the spawn before MakeIsland wakes the
        // controller, so both are there when the restore runs.
        SaveDataManager::SetNewLevelData(state);
        PlayerController* player = MakeFloatingPlayer(spawn);
        MakeIsland(1, 1);
        Step(3);  // the check waits for the island's colliders: the first physics step
        // Kept or not, the character may settle a little onto the ground it stands on.
        EXPECT_LT(engine::Vector3::Distance(PlayerController::Position(), c.kept ? c.saved : spawn), 0.1f);
        // A rejected position takes its game type with it: the mine case at x 30 ends as Base,
        // because the spawn is on the base.
        EXPECT_EQ(GameController::GameType(), c.kept ? c.type : GameType::Base);
        EXPECT_EQ(log.Contains("no ground under it"), !c.kept);
        engine::Object::DestroyImmediate(player->gameObject());
        engine::Object::DestroyImmediate(controller->gameObject());
        // MakeIsland returns only the level, so the other roots are found by name. The two ground
        // boxes stay, as the whole table uses them.
        for (const char* name : {"Island", "Spawner"})
            if (auto* o = engine::GameObject::Find(name)) engine::Object::DestroyImmediate(o);
    }
}

// The save loop saves every 120 s of game time until the character first comes up to the base;
// every later return to the base still saves.
TEST_F(GameFlow, SaveLoopEndsAtTheFirstReturnToTheBase) {
    MakeIsland(1, 1);
    const float dt = 0.25f;
    // Reports whether a level was saved and deletes the record, so the next look sees only saves
    // made after this one.
    auto savedSinceLastLook = [] {
        const bool saved = SaveDataManager::HasLevelData();
        SaveDataManager::ClearLevelPrefs();
        return saved;
    };
    Step(1, dt);
    // With the first step of 0.25 s included, the looks fall at 119.25, 121.25, 239.25 and 241.25
    // s, one on either side of the saves due at about 120 and 240 s.
    const struct {
        float run;
        bool saved;
    } loop[] = {{119, false}, {2, true}, {118, false}, {2, true}};
    for (const auto& l : loop) {
        RunFor(l.run, dt);
        EXPECT_EQ(savedSinceLastLook(), l.saved) << "after " << engine::Time::time() << " s";
    }
    GameController::PlayerMine(true);
    GameController::PlayerBase(true);
    EXPECT_TRUE(savedSinceLastLook()) << "the return to the base saves";
    // 300 s is long enough for two more periods of 120 s, so a loop that was still running would
    // have saved.
    RunFor(300, dt);
    EXPECT_FALSE(savedSinceLastLook()) << "and ends the loop";
    GameController::PlayerMine(true);
    GameController::PlayerBase(true);
    EXPECT_TRUE(savedSinceLastLook());
}

// The play-time milestones are sent on the real clock, the game's time scale aside: 30 min, 1 h,
// then every odd hour, each once, as the custom and the progress event.
TEST_F(GameFlow, PlayTimeEventsFollowTheRealClock) {
    MakeIsland(1, 1);
    // Stops game time while the real clock runs on. A milestone timed by game time would never
    // arrive.
    engine::Time::SetTimeScale(0.0f);
    const double start = engine::Time::realtimeSinceStartup();
    std::vector<std::pair<std::string, double>> sent;
    size_t seen = 0;
    // 5.2 h ends after the 5 h milestone and well before the next odd hour, 7 h, so exactly four
    // milestones are due.
    while (engine::Time::realtimeSinceStartup() - start < 5.2 * 3600) {
        Step(1, 30.0f);
        const auto& h = sdk()->history();
        // `seen` keeps its place in the history between steps, so an entry is stamped once, at the
        // end of the step in which it appeared.
        for (; seen < h.size(); ++seen)
            if (h[seen].rfind("CustomEvent time_played_", 0) == 0 || h[seen].rfind("ProgressEvent time_played", 0) == 0)
                sent.emplace_back(h[seen], engine::Time::realtimeSinceStartup() - start);
    }
    // The time scale belongs to the engine and not to this test's world, so it is put back to 1 by
    // hand.
    engine::Time::SetTimeScale(1.0f);
    const struct {
        const char* custom;
        double at;
    } expected[] = {{"time_played_30min", 1800}, {"time_played_1h", 3600}, {"time_played_3h", 3 * 3600}, {"time_played_5h", 5 * 3600}};
    // Two entries per milestone, custom event first, so milestone i is found at 2 * i and its
    // progress event at 2 * i + 1.
    ASSERT_EQ(sent.size(), 2 * std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(sent[2 * i].first, std::string("CustomEvent ") + expected[i].custom);
        // Time moves in steps of 30 s, so an event can be noticed up to one step late. The 30.5
        // allows for that and a little rounding.
        EXPECT_NEAR(sent[2 * i].second, expected[i].at, 30.5) << expected[i].custom;
        EXPECT_EQ(sent[2 * i + 1].first.rfind("ProgressEvent", 0), 0u);
        // The half hour is reported in minutes and the later milestones in hours, so only the
        // first one carries the "min" name.
        EXPECT_NE(sent[2 * i + 1].first.find(i == 0 ? "time_played_min" : "time_played_hour"), std::string::npos)
            << sent[2 * i + 1].first;
    }
    EXPECT_FALSE(SaveDataManager::HasLevelData()) << "no game time passed: the save loop never ran";
}

// From island index 10 the spawner draws the ground materials anew: floors in a row never share one,
// floors with the same number always do; below 10 the materials are left to the blocks.
TEST_F(GameFlow, GroundMaterialsAreRedrawnFromIslandTen) {
    // The settings take raw pointers to these three materials, so the vector owns them for the
    // length of the test. Valid draws are therefore 0, 1 and 2.
    std::vector<std::unique_ptr<engine::Material>> materials;
    for (int i = 0; i < 3; ++i) {
        materials.push_back(std::make_unique<engine::Material>());
        settings->groundShardLevel.emplace_back(materials.back().get());
    }
    // The repeated 2 puts both rules next to each other: the two floors numbered 2 must match, and
    // their neighbours 1 and 3 must differ from them.
    const int floorNumbers[] = {1, 2, 2, 3, 4};
    for (const int index : {9, 10, 11, 14, 25}) {
        // With three materials, a free draw would give neighbours the same one about one time in
        // three. Six fixed seeds per index make a broken rule likely to show, and let a failure be
        // repeated.
        for (int seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "index " << index << ", seed " << seed);
            engine::Random::InitState(seed);
            SaveData save;
            save.indexLevel = index;
            SaveDataManager::SetNewGameData(save);
            auto* island = Make("Island");
            // Built by hand instead of through MakeIsland: the level stays inactive until
            // PartOfFloor is filled, with one piece and no pumps per floor.
            island->SetActive(false);
            auto* level = island->AddComponent<LevelController>();
            for (const int number : floorNumbers) {
                auto* piece = Make("Piece")->AddComponent<RandomizeGemsSpawn>();
                piece->floorNumber = number;
                level->PartOfFloor.push_back({{piece}, {}});
            }
            island->SetActive(true);
            auto* spawner = Make("Spawner");
            spawner->SetActive(false);
            spawner->AddComponent<LevelSpawner>()->currentLevel = level;
            spawner->SetActive(true);
            std::vector<int> drawn;
            for (const auto& floor : level->PartOfFloor) drawn.push_back(floor.Ground[0]->IndexMaterial);
            if (index < 10) {
                // -1 is what an untouched piece holds, so five of them show that the spawner drew
                // nothing for index 9.
                EXPECT_EQ(drawn, std::vector<int>(5, -1));
            } else {
                for (const int m : drawn) EXPECT_TRUE(m >= 0 && m < 3) << m;
                EXPECT_NE(drawn[0], drawn[1]);
                EXPECT_EQ(drawn[1], drawn[2]) << "the same floor number";
                EXPECT_NE(drawn[2], drawn[3]);
                EXPECT_NE(drawn[3], drawn[4]);
            }
            engine::Object::DestroyImmediate(spawner);
            // The pieces were never parented to the island, so destroying the island would leave
            // them behind for the next seed.
            for (const auto& floor : level->PartOfFloor) engine::Object::DestroyImmediate(floor.Ground[0]->gameObject());
            engine::Object::DestroyImmediate(island);
        }
    }
}

TEST_F(GameFlow, PlayTimeSchedule) {
    const struct {
        double played;
        double at;
        const char* name;
    } cases[] = {{0, 1800, "time_played_30min"}, {20 * 60, 1800, "time_played_30min"}, {1800, 3600, "time_played_1h"},
                 {3600, 3 * 3600, "time_played_3h"}, {90 * 60, 3 * 3600, "time_played_3h"},
                 {3 * 3600, 5 * 3600, "time_played_5h"}, {4.5 * 3600, 5 * 3600, "time_played_5h"}};
    for (const auto& c : cases) {
        // Next looks strictly past the time played: at exactly 1800 s the half hour is over and
        // the answer is 3600. 90 minutes is past the first hour, so it gives 3 h.
        const auto next = PlayTimeEvents::Next(c.played);
        EXPECT_EQ(next.atSeconds, c.at) << c.played;
        EXPECT_EQ(next.customEvent, c.name) << c.played;
    }
}

}  // namespace game_test
