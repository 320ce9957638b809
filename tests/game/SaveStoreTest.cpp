/*
 * Checks what the stored game gives back: the records under the preference keys, the list and
 * component files, and the island chosen from the saved index. The store tests put text or a
 * record in place, read it back through the manager, saver or component, and compare.
 * SaveDataManager keeps a parsed copy between reads, so a test that writes a preference directly
 * resets that cache before reading. The island tests save a whole record first and then ask
 * LevelSpawner for the scene.
 */
#include "engine/core/DataFiles.h"
#include "engine/reflect/JsonRecord.h"
#include "game/GameCoreFixture.h"
#include "game/JsonSaver.h"
#include "game/Save.h"

namespace game_test {

class SaveStore : public GameCoreFixture {};

struct SaveStoreTestItem {
    int level = 0;
};
ISLE_TYPE(SaveStoreTestItem) { type.Field("level", &SaveStoreTestItem::level); }

class SaveStoreTestSaver : public JsonSaver {
public:
    SaveStoreTestSaver() { NameFile = "Pets"; }
};

TEST_F(SaveStore, EmptyStoreGivesDefaultsAndWritesNothing) {
    SaveData& data = SaveDataManager::GetSaveGameData();
    EXPECT_EQ(data.indexLevel, 0);
    // This check has to come before the first Currency() call, because that accessor creates the
    // sub-record when it is absent.
    EXPECT_FALSE(data.currency.has_value());
    EXPECT_EQ(data.Currency().Money, 0);
    EXPECT_TRUE(data.Currency().Oil.empty());
    EXPECT_FALSE(SaveDataManager::IsFirstGameStarted());
    EXPECT_EQ(SaveDataManager::AllPlayTime(), 0);
    SaveDataManager::AddNewTime(12);
    SaveDataManager::AddNewTime(30);
    EXPECT_EQ(SaveDataManager::AllPlayTime(), 42);
}

// The last text is valid JSON with wrong types inside: a string for the number and a number for
// the sub-record. Such fields fall back to their defaults just as a record that cannot be parsed
// does.
TEST_F(SaveStore, CorruptedRecordsReadAsDefaults) {
    for (const char* bad : {"", "{", "[1,2]", "\"x\"", R"({"indexLevel":"two","currency":5})"}) {
        engine::PlayerPrefs::SetString("game", bad);
        engine::PlayerPrefs::SetString("levelData", bad);
        SaveDataManager::ResetCache();
        EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 0) << bad;
        EXPECT_TRUE(SaveDataManager::GetLevelData().Grounds.empty()) << bad;
    }
    engine::PlayerPrefs::SetInt("game", 7);  // wrong kind under the key
    SaveDataManager::ResetCache();
    EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 0);
}

TEST_F(SaveStore, RecordFieldsAreNamedAsSaved) {
    SaveData data;
    data.indexLevel = 4;
    // Currency() fills the optional in place, so Oil is written, while the untouched
    // characterUpgrade is saved as null.
    data.Currency().Oil = {1.5};
    data.RandomLevelData.emplace().twoLastLevels = {3, 5};
    SaveDataManager::SetNewGameData(data);
    const std::string text = engine::PlayerPrefs::GetString("game");
    for (const char* key : {"\"indexLevel\":4", "\"characterUpgrade\":null", "\"Oil\":[1.5]", "\"twoLastLevels\":[3,5]",
                            "\"isEndLevel\":false", "\"isOpenDebug\":false", "\"BoosterSpeed\":0"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
}

TEST_F(SaveStore, ListFilesAndSaveComponentFiles) {
    auto* saver = Make("Saver")->AddComponent<SaveStoreTestSaver>();
    EXPECT_TRUE(saver->Load<SaveStoreTestItem>().empty());
    for (const char* text : {"", "{}", "{\"Items\":[{\"lev", "garbage"}) {
        engine::DataFiles::WriteTextAtomic("Pets", text);
        EXPECT_TRUE(saver->Load<SaveStoreTestItem>().empty()) << text;
    }
    saver->Save(std::vector<SaveStoreTestItem>{{1}, {2}});
    EXPECT_EQ(*engine::DataFiles::ReadText("Pets"), R"({"Items":[{"level":1},{"level":2}]})");
    EXPECT_EQ(saver->Load<SaveStoreTestItem>().size(), 2u);

    auto* a = Make("A")->AddComponent<Save>();
    auto* b = Make("B")->AddComponent<Save>();
    a->_id = 3;
    b->_id = 4;
    a->SaveData(SaveStoreTestItem{7});
    b->SaveData(SaveStoreTestItem{8});
    // Starts at 1, a value neither component saved, so reading 8 proves that the file of id 4 was
    // loaded and not that of id 3.
    SaveStoreTestItem read{1};
    b->LoadData(read);
    EXPECT_EQ(read.level, 8);
    EXPECT_TRUE(engine::DataFiles::Exists("Save3"));
    engine::DataFiles::WriteTextAtomic("Save3", "{oops");
    a->LoadData(read);
    EXPECT_EQ(read.level, 8);  // unreadable file: record unchanged
}

class IslandSequence : public GameCoreFixture {
protected:
    // Saves a fresh record and returns the scene for it. `history` holds the last two random
    // slots, `endLevel` tells whether the last island was finished, and `ms` steers the draw.
    int SceneFor(int index, bool night, bool endLevel, std::array<int, 2> history, int ms = 0) {
        SaveData data;
        data.indexLevel = index;
        auto& r = data.RandomLevelData.emplace();
        r.isEndLevel = endLevel;
        r.twoLastLevels = history;
        SaveDataManager::SetNewGameData(data);
        ABSettings::SetIsNightLevel(night);
        return LevelSpawner::GetIndexSpawnLevel(ms);
    }
};

TEST_F(IslandSequence, ScenesAndLabelsByIndex) {
    EXPECT_EQ(LevelSpawner::GetIndexSpawnLevel(0), 1);  // no save
    const struct {
        int index, scene, label;
    } cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 2}, {3, 4, 3}, {5, 6, 5}, {9, 10, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(SceneFor(c.index, false, true, {0, 0}), c.scene) << c.index;
        EXPECT_EQ(LevelSpawner::IslandLabel(c.index), c.label) << c.index;
    }
}

TEST_F(IslandSequence, RandomDrawNeverRepeatsTheLastTwoAndResumes) {
    EXPECT_EQ(SceneFor(10, false, true, {6, 7}, 500), 5);
    // Scene 5 is slot 2, as scenes are slots plus 3. The history {6, 7} drops its older entry and
    // becomes {7, 2}.
    EXPECT_EQ(LevelSpawner::twoLastLevelIndexes, (std::array<int, 2>{7, 2}));
    for (int ms = 0; ms < 1000; ms += 37) {
        const int scene = SceneFor(12, false, true, {1, 4}, ms);
        EXPECT_NE(scene, 1 + 3);
        EXPECT_NE(scene, 4 + 3);
        EXPECT_GE(scene, 3);
        EXPECT_LE(scene, 10);
    }
    // With the island unfinished the newest slot is reused whatever `ms` is: slot 4 gives scene 4
    // + 3 = 7.
    EXPECT_EQ(SceneFor(12, false, false, {1, 4}, 123), 7);  // closed mid-island: same scene
    EXPECT_EQ(SceneFor(12, false, false, {1, 99}, 0), 3);   // a saved slot out of range is drawn anew
    EXPECT_EQ(SceneFor(-4, false, true, {0, 0}), 1);
}

}  // namespace game_test
