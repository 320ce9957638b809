// Stored records the game did not write as they are: numbers out of range, damaged text, dates
// past the clock's end.
#include "engine/core/DataFiles.h"
#include "game/GameCoreFixture.h"
#include "game/JsonSaver.h"
#include "game/PlayTimeEvents.h"
#include "progression/TimeUpdaterDailyQuests.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace game_test {

// Adds raw access to the data directory, because the tests compare kept copies of damaged records
// byte for byte.
class SaveSafety : public GameCoreFixture {
protected:
    // Reads in binary mode through buffer iterators, so whitespace, line ends and control bytes
    // come back untouched. A file that cannot be opened gives an empty string, which then fails
    // the comparison with the expected text.
    std::string FileText(const std::string& name) {
        std::ifstream in(data / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The cases cover both ends of the range: 2147483647 is the largest 32-bit int, so adding one to
// it would overflow, and -3 and -1 are negative counts.
TEST_F(SaveSafety, StoredCountsOutOfRangeReadAsZeroWithOneLineNamingThem) {
    struct Case {
        const char* record;
        const char* field;
        // Top-level counts are reached through this member pointer; counts in an optional
        // sub-record or a list need the function instead. A case sets one of the two, and `read`
        // is called when `top` is null.
        int SaveData::*top = nullptr;  // or the count as read back
        int (*read)(const SaveData&) = nullptr;
    };
    const Case cases[] = {
        {R"({"indexLevel":2147483647})", "indexLevel", &SaveData::indexLevel},
        {R"({"indexLevel":-3})", "indexLevel", &SaveData::indexLevel},
        {R"({"characterUpgrade":{"FloorLevel":2147483647}})", "FloorLevel", nullptr,
         [](const SaveData& d) { return d.characterUpgrade->FloorLevel; }},
        {R"({"characterUpgrade":{"PickLevel":2147483647}})", "PickLevel", nullptr,
         [](const SaveData& d) { return d.characterUpgrade->PickLevel; }},
        {R"({"characterUpgrade":{"BalonLevel":2147483647}})", "BalonLevel", nullptr,
         [](const SaveData& d) { return d.characterUpgrade->BalonLevel; }},
        {R"({"currency":{"countFloors":2147483647}})", "countFloors", nullptr,
         [](const SaveData& d) { return d.currency->countFloors; }},
        {R"({"currency":{"BoosterSpeed":-1}})", "BoosterSpeed", nullptr,
         [](const SaveData& d) { return d.currency->BoosterSpeed; }},
        {R"({"currency":{"GemsIndex":[3,2147483647]}})", "GemsIndex", nullptr,
         [](const SaveData& d) { return d.currency->GemsIndex[1]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        engine::PlayerPrefs::SetString(SaveDataManager::kGameKey, c.record);
        // Drops the parsed copy, so the next read has to parse the string just stored.
        SaveDataManager::ResetCache();
        log.Clear();
        const SaveData& read = SaveDataManager::GetSaveGameData();
        EXPECT_EQ(c.top ? read.*c.top : c.read(read), 0);
        EXPECT_EQ(log.Count(std::string("'") + c.field + "'"), 1);
        EXPECT_EQ(log.lines.size(), 1u);
        // No reset comes before this read, so the repaired record must be served without a second
        // report.
        SaveDataManager::GetSaveGameData();
        EXPECT_EQ(log.lines.size(), 1u) << "said once";
    }
    // In range: read as stored, nothing said.
    engine::PlayerPrefs::SetString(SaveDataManager::kGameKey,
                                   R"({"indexLevel":12,"characterUpgrade":{"FloorLevel":3,"PickLevel":40}})");
    SaveDataManager::ResetCache();
    log.Clear();
    EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 12);
    EXPECT_EQ(SaveDataManager::GetSaveGameData().characterUpgrade->PickLevel, 40);
    EXPECT_TRUE(log.lines.empty());
}

// NaN and infinity cannot be counted on from, 1e38 is finite but far too large, and -5 is
// negative. Adding 30 must then give exactly 30, which shows that the sum starts from the repaired
// zero.
TEST_F(SaveSafety, StoredPlayTimeThatIsNoTimeReadsAsZeroOnceAndTheMilestonesStayAhead) {
    for (const float stored : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e38f, -5.0f}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetFloat(SaveDataManager::kPlayTimeKey, stored);
        log.Clear();
        EXPECT_EQ(SaveDataManager::AllPlayTime(), 0);
        EXPECT_EQ(SaveDataManager::AllPlayTime(), 0);
        EXPECT_EQ(log.Count("allPlayTime"), 1) << "repaired, so said once";
        SaveDataManager::AddNewTime(30);
        EXPECT_EQ(SaveDataManager::AllPlayTime(), 30);
    }
    // The largest stored time still gives a milestone after it, with an hour count that fits.
    const double most = SaveDataManager::kMaxPlayTime;
    // The maximum is the hardest input for the next milestone: it must lie strictly later, and its
    // integer value must stay positive.
    const auto next = PlayTimeEvents::Next(most);
    EXPECT_GT(next.atSeconds, most);
    EXPECT_GT(next.value, 0);
}

TEST_F(SaveSafety, AnUnreadableRecordIsKeptAsideUnderANewNameEachTime) {
    // The outer object's closing brace is missing, so the text cannot be parsed although its first
    // fields look whole. The digit appended in the loop makes each text differ, so a copy can be
    // matched to its round.
    const std::string cut = R"({"indexLevel":3,"currency":{"Money":64},"characterUpgrade":{"PickLevel":1})";
    for (const auto* key : {SaveDataManager::kGameKey, SaveDataManager::kLevelKey}) {
        SCOPED_TRACE(key);
        for (int n = 1; n <= 2; ++n) {
            engine::PlayerPrefs::SetString(key, cut + std::to_string(n));
            SaveDataManager::ResetCache();
            log.Clear();
            if (std::string(key) == SaveDataManager::kGameKey)
                EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 0);
            else
                EXPECT_TRUE(SaveDataManager::GetLevelData().Grounds.empty());
            // The suffix counts separately for each key: both start at 1, and the second round
            // must take 2 instead of overwriting the first copy.
            const std::string aside = std::string(key) + ".unreadable-" + std::to_string(n);
            EXPECT_EQ(log.Count("kept a copy in " + aside), 1);
            EXPECT_EQ(FileText(aside), cut + std::to_string(n));
        }
    }
}

struct ListItemForTest {
    bool IsActive = false;
};
ISLE_TYPE(ListItemForTest) { type.Field("IsActive", &ListItemForTest::IsActive); }

class ListSaverForTest : public JsonSaver {
public:
    ListSaverForTest() { NameFile = "Quests"; }
};

// Load has to set the copy aside itself, since the next Save writes to the same file. The texts
// fail in different ways: an object cut short, an array where an object is expected, and control
// bytes.
TEST_F(SaveSafety, AnUnreadableListFileIsKeptAsideBeforeTheNextSaveReplacesIt) {
    auto* saver = Make("Saver")->AddComponent<ListSaverForTest>();
    for (const char* bad : {R"({"Items":[{"IsActive":true})", "[1,2]", "\x1b[2J"}) {
        SCOPED_TRACE(bad);
        engine::DataFiles::WriteTextAtomic("Quests", bad);
        log.Clear();
        EXPECT_TRUE(saver->Load<ListItemForTest>().empty());
        EXPECT_EQ(log.Count("kept a copy in Quests.unreadable-"), 1);
    }
    EXPECT_EQ(FileText("Quests.unreadable-1"), R"({"Items":[{"IsActive":true})");
    EXPECT_EQ(FileText("Quests.unreadable-3"), "\x1b[2J");
    // An empty file, an object without the list and an empty list hold nothing to lose, so no copy
    // is made.
    for (const char* fine : {"", "{}", R"({"Items":[]})"}) {
        engine::DataFiles::WriteTextAtomic("Quests", fine);
        log.Clear();
        saver->Load<ListItemForTest>();
        EXPECT_FALSE(log.Contains("kept a copy")) << fine;
    }
}

// The cases bracket the limit: the last second of 2200 is readable, the start of 2999 is not. The
// rejected texts are well-formed dates, so their range and not their syntax makes the value
// absent.
TEST_F(SaveSafety, ADrawTimePastTheClocksEndIsTreatedAsAbsent) {
    struct Case {
        const char* text;
        bool readable;
    };
    const Case cases[] = {
        {"2026-12-29T18:00:00Z", true},
        {"2200-12-31T23:59:59Z", true},
        {"2999-01-01T00:00:00Z", false},
        {"9999-12-31T23:59:59Z", false},
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetString(TimeUpdaterDailyQuests::kTimeUpdateKey, c.text);
        log.Clear();
        EXPECT_EQ(TimeUpdaterDailyQuests::TimeUpdate().has_value(), c.readable) << c.text;
        EXPECT_EQ(log.Contains("unreadable \"TimeUpdate\""), !c.readable) << c.text;
    }
}

}  // namespace game_test
