// The store and the data files against crashes, foreign files and planted links.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "StoreTestSupport.h"
#include "engine/core/DataFiles.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/store/PlayerPrefs.h"

using engine::DataFiles;
using engine::PlayerPrefs;
using namespace store_test;

namespace {

// Each test gets its own TempFolder as the data folder, and LogCapture collects what the engine
// logs meanwhile. PlayerPrefs and DataFiles are reached through static calls, so their state
// outlives a test and has to be undone in TearDown.
class StoreSafety : public ::testing::Test {
protected:
    void SetUp() override {
        previous = DataFiles::Folder();
        DataFiles::SetFolder(folder.path());
    }
    void TearDown() override {
        // The hook goes before Close: a test's hook may hold references to locals of the test
        // body, such as a commit counter, and those are gone by now.
        PlayerPrefs::SetCommitHook(nullptr);
        PlayerPrefs::Close();
        DataFiles::SetFolder(previous);
    }
    // Runs SQL on the store file as another program would.
    void Sql(const char* sql) {
        sqlite3* db = nullptr;
        // A failed ASSERT leaves only this helper, not the calling test. PlayerPrefs must be
        // closed first, so that this is the sole connection to the file.
        ASSERT_EQ(sqlite3_open((folder / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    std::filesystem::path previous;
    TempFolder folder;
    LogCapture log;
};

TEST_F(StoreSafety, ABatchCommitsAllItsWritesOrNone) {
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetString("game", "old");
    PlayerPrefs::SetString("levelData", "old");
    // Closed before the fork, since an SQLite connection must not be carried into a child process.
    PlayerPrefs::Close();
    // The child dies just before the batch's commit reaches the file.
    const int code = RunInChild([&] {
        // 3 marks a store that would not open and keeps that case apart from the kill, for which
        // RunInChild returns -1.
        if (!PlayerPrefs::Open(folder.path())) return 3;
        PlayerPrefs::SetCommitHook([] { ::raise(SIGKILL); });
        // The batch ends as the lambda returns, after the 0 is chosen but before RunInChild passes
        // it to _exit. The hook fires in that gap, so a result of 0 would mean that the commit did
        // not call it.
        const PlayerPrefs::Batch batch;
        PlayerPrefs::DeleteKey("levelData");
        PlayerPrefs::SetString("game", "next island");
        PlayerPrefs::SetInt("extra", 1);
        return 0;
    });
    EXPECT_EQ(code, -1) << "killed";
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    // The cut batch held an overwrite, a delete and a new key. One check for each shows that none
    // of them reached the file.
    EXPECT_EQ(PlayerPrefs::GetString("game"), "old");
    EXPECT_EQ(PlayerPrefs::GetString("levelData"), "old");
    EXPECT_FALSE(PlayerPrefs::HasKey("extra"));

    // Commits: one per lone write, one per outermost batch, however many writes it holds.
    int commits = 0;
    PlayerPrefs::SetCommitHook([&] { ++commits; });
    {
        const PlayerPrefs::Batch batch;
        PlayerPrefs::DeleteKey("levelData");
        {
            const PlayerPrefs::Batch inner;
            PlayerPrefs::SetString("game", "next island");
        }
        // The inner batch has already closed, yet nothing is committed: its end only hands back to
        // the outer batch.
        EXPECT_EQ(commits, 0);
        EXPECT_EQ(PlayerPrefs::GetString("game"), "next island") << "a batch reads its own writes";
    }
    EXPECT_EQ(commits, 1);
    PlayerPrefs::SetInt("lone", 1);
    EXPECT_EQ(commits, 2);
    // Reopening makes the next checks read what reached the file, not what was held in memory.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetString("game"), "next island");
    EXPECT_FALSE(PlayerPrefs::HasKey("levelData"));
    EXPECT_EQ(log.Errors(), 0);
}

// Each round builds a store, adds one foreign object and opens it again. The expected answer is
// one logged error, the old file moved aside byte for byte and an empty store in its place.
TEST_F(StoreSafety, AStoreWithAnythingButItsOwnTableIsKeptAsideUnchanged) {
    const char* foreign[] = {
        // A trigger that never ends would hang the first write.
        "CREATE TRIGGER spin AFTER INSERT ON prefs BEGIN "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n; END",
        "CREATE TRIGGER rewrite BEFORE UPDATE ON prefs BEGIN SELECT 1; END",
        "CREATE VIEW everything AS SELECT * FROM prefs",
        "CREATE TABLE notes(text TEXT)",
        "CREATE INDEX by_kind ON prefs(kind)",
    };
    int round = 0;
    for (const char* sql : foreign) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
        PlayerPrefs::SetInt("round", round);
        PlayerPrefs::Close();
        Sql(sql);
        // Read after the foreign object went in and with both connections closed. SQLite folds a
        // write-ahead log back into the main file when the last connection closes, so these bytes
        // are the whole store.
        const std::string original = ReadFile(folder / "prefs.sqlite");
        // Forgets the messages of the set-up, so that the single error counted below comes from
        // the second Open.
        log.Clear();

        ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("round")) << "a fresh store";
        PlayerPrefs::SetInt("after", 1);  // returns: nothing of the old file runs
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
        PlayerPrefs::Close();
        // Every earlier copy is still there, each under its own name.
        const std::string aside = round == 0 ? "prefs.sqlite.corrupt" : "prefs.sqlite.corrupt-" + std::to_string(round + 1);
        EXPECT_TRUE(log.Contains(aside));
        // Compared inside EXPECT_TRUE, so a mismatch does not print two binary files.
        EXPECT_TRUE(ReadFile(folder / aside) == original);
        // The side files go together with the store, so the next round starts from nothing and
        // SQLite finds no log of an earlier database. Removing a file that does not exist is no
        // error here.
        std::filesystem::remove(folder / "prefs.sqlite");
        std::filesystem::remove(folder / "prefs.sqlite-wal");
        std::filesystem::remove(folder / "prefs.sqlite-shm");
        ++round;
    }
    for (int n = 2; n <= round; ++n)
        EXPECT_TRUE(std::filesystem::exists(folder / ("prefs.sqlite.corrupt-" + std::to_string(n)))) << n;
}

// KeepAside returns the name it chose, relative to the data folder, and takes the first free
// number from 1 upwards.
TEST_F(StoreSafety, ARecordKeptAsideNeverReplacesAnOlderCopy) {
    const auto first = DataFiles::KeepAside("game", "{\"Money\":64", "stored \"game\" is unreadable");
    const auto second = DataFiles::KeepAside("game", "second", "stored \"game\" is unreadable");
    // Both results are optional, so they are tested before anything dereferences them.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, "game.unreadable-1");
    EXPECT_EQ(*second, "game.unreadable-2");
    EXPECT_EQ(ReadFile(folder / *first), "{\"Money\":64");
    EXPECT_EQ(ReadFile(folder / *second), "second");
    // The searched text stops before the number, so the messages for copies 1 and 2 both match it.
    EXPECT_EQ(log.Count("stored \"game\" is unreadable; kept a copy in game.unreadable-"), 2);

    // A link planted under the next name is neither followed nor replaced.
    const auto outside = folder / "outside";
    // The target exists and has known text, so a write through the link would show up as a change
    // of "keep".
    WriteFile(outside, "keep");
    std::filesystem::create_symlink(outside, folder / "game.unreadable-3");
    const auto third = DataFiles::KeepAside("game", "third", "again");
    ASSERT_TRUE(third);
    // The link occupies number 3, so the copy moves on to 4.
    EXPECT_EQ(*third, "game.unreadable-4");
    EXPECT_EQ(ReadFile(outside), "keep");
}

TEST_F(StoreSafety, TemporaryFilesOfCutWritesAreRemovedAndNothingElse) {
    // These names share one shape: a leading dot, a name, ".tmp-" and six letters or digits.
    const std::vector<std::string> stale = {".Quests.tmp-Ab12Cd", ".Pets.tmp-000000", ".write-check.tmp-zzzzzz"};
    // Near misses that must stay: ".Quests.tmp-short" has a suffix of five characters,
    // "Quests.tmp-Ab12Cd" lacks the leading dot and ".notes" has no ".tmp-" part.
    const std::vector<std::string> kept = {"Quests", "prefs.sqlite", ".Quests.tmp-short", "Quests.tmp-Ab12Cd", ".notes"};
    for (const auto& name : stale) WriteFile(folder / name, "cut short");
    for (const auto& name : kept) WriteFile(folder / name, "x");
    // The name fits the pattern, but this is a directory, so it is neither counted nor removed.
    std::filesystem::create_directory(folder / ".Dir.tmp-Ab12Cd");
    EXPECT_EQ(DataFiles::RemoveStaleTemporaries(), 3);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / ".Dir.tmp-Ab12Cd"));
    EXPECT_EQ(log.Count("removed 3 unfinished temporary file"), 1);
}

TEST_F(StoreSafety, LinksPlantedInTheDataFolderAreNotFollowed) {
    const auto outside = folder / "elsewhere";
    std::filesystem::create_directory(outside);
    WriteFile(outside / "secret", "not the game's");
    std::filesystem::create_symlink(outside / "secret", folder / "Quests");
    // The target of this link does not exist yet. An append that followed the link would create
    // it, which the exists check below would catch.
    std::filesystem::create_symlink(outside / "log", folder / "analytics.jsonl");

    EXPECT_EQ(DataFiles::ReadText("Quests"), std::nullopt);
    EXPECT_FALSE(engine::AnalyticsLog::Append("design", "id", "level_start_0", nlohmann::json::object()));
    EXPECT_FALSE(std::filesystem::exists(outside / "log"));
    // Writing replaces the link itself; the file it pointed at is untouched.
    EXPECT_TRUE(DataFiles::WriteTextAtomic("Quests", "{}"));
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "Quests"));
    EXPECT_EQ(ReadFile(outside / "secret"), "not the game's");

    // The screenshot's temporary file is its own: a link under the old temporary name stays as it is.
    std::filesystem::create_symlink(outside / "secret", folder / "shot.png.tmp");
    const engine::Texture2D image(4, 4);
    EXPECT_TRUE(engine::ScreenCapture::WritePng(image, (folder / "shot.png").string()));
    EXPECT_EQ(ReadFile(outside / "secret"), "not the game's");
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // begins at index 1.
    EXPECT_EQ(ReadFile(folder / "shot.png").substr(1, 3), "PNG");
    struct stat mode {};
    ASSERT_EQ(::stat((folder / "shot.png").c_str(), &mode), 0);
    // The mask drops the file type bits of st_mode. The finished picture must be readable by
    // everyone and writable by its owner, whatever mode its temporary file had.
    EXPECT_EQ(mode.st_mode & 0777, 0644u);
}

TEST_F(StoreSafety, AFolderThatCannotBeWrittenIsReported) {
    std::string error;
    EXPECT_TRUE(DataFiles::CheckWritable(error)) << error;
    // Linux lets nobody create files in /proc/self, not even root, so this check fails for every
    // user.
    DataFiles::SetFolder("/proc/self");
    EXPECT_FALSE(DataFiles::CheckWritable(error));
    EXPECT_FALSE(error.empty());

    // A read-only folder with a store in it: the store does not pretend to keep anything.
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("money", 64);
    PlayerPrefs::Close();
    // Without its write bits the folder accepts no new files, while the store in it can still be
    // read.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    // The child gives up root for itself alone, so the parent can still restore the mode. The
    // group is changed first, because after setuid the right to do so is gone. Exit codes: 3 could
    // not drop root, 1 the folder passed as writable, 2 the store opened, 0 as expected.
    const int code = RunInChild([&] {
        // Root writes anywhere: run as nobody, for whom the mode counts.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
        std::string why;
        DataFiles::SetFolder(folder.path());
        if (DataFiles::CheckWritable(why)) return 1;
        return PlayerPrefs::Open(folder.path()) ? 2 : 0;
    });
    ::chmod(folder.path().c_str(), 0755);
    // The mode is back to 0755 before any check, so a failure here still leaves a folder that can
    // be emptied.
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 64) << "the store is untouched";
}

}  // namespace
