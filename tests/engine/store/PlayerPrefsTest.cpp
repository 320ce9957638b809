/*
 * Tests PlayerPrefs as a key-value store kept in prefs.sqlite, from plain reads and writes to a
 * killed process and unusable files. The store is one static object, so the fixture opens it on a
 * temporary folder before each test and closes it afterwards. Tests reopen it to force values to
 * come from disk, and RawRows looks at the file through a separate SQLite connection. Error counts
 * matter as much as values: normal use logs none, and a recovered problem logs exactly one.
 */
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>

#include "StoreTestSupport.h"

using engine::PlayerPrefs;
using namespace store_test;

namespace {

class StorePrefsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(folder.path())); }
    // Runs before the members are destroyed, so the database is closed while its folder still
    // exists.
    void TearDown() override { PlayerPrefs::Close(); }

    // A failed ASSERT here leaves this helper but not the calling test, which then goes on with a
    // failure already recorded.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    }

    TempFolder folder;
    LogCapture log;
};

// Rows as another tool reading the file sees them.
std::vector<std::string> RawRows(const std::filesystem::path& file, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql,
            [](void* out, int columns, char** values, char**) {
                std::string row;
                // SQLite passes NULL columns as null pointers, which must not reach std::string.
                for (int i = 0; i < columns; ++i) row += std::string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &rows, nullptr);
    }
    // Also needed after a failed open, which normally still leaves a handle to release; closing a
    // null one does nothing.
    sqlite3_close(db);
    return rows;
}

TEST_F(StorePrefsTest, ValuesOfEachKindSurviveReopen) {
    // The length 3 keeps the NUL and the b, giving a key that differs from plain a.
    const std::string withNul("a\0b", 3);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("negZero", -0.0f);
    PlayerPrefs::SetFloat("big", std::numeric_limits<float>::max());
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a double into NULL, so this value can't survive as an ordinary
    // number column.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("text", "Grüße ⛏");
    PlayerPrefs::SetString(withNul, withNul);
    PlayerPrefs::Save();
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    // Compares bits because 0.0f == -0.0f; the default of 1.0f would reveal a missing key.
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("negZero", 1.0f)), std::bit_cast<uint32_t>(-0.0f));
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default differs from the stored empty string, so an empty value can't be mistaken for a
    // missing one.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("text"), "Grüße ⛏");
    EXPECT_EQ(PlayerPrefs::GetString(withNul), withNul);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "");  // the NUL is part of the key

    // The file is what the schema says, in write-ahead-log mode.
    PlayerPrefs::Close();
    const auto file = folder / "prefs.sqlite";
    // SQLite renders a real with 15 significant digits, so the widened 0.1f reads as
    // 0.100000001490116.
    EXPECT_EQ(RawRows(file, "SELECT kind, value FROM prefs WHERE key IN ('max', 'tenth', 'text') ORDER BY key"),
              (std::vector<std::string>{"int|2147483647", "float|0.100000001490116", "string|Grüße ⛏"}));
    // This mode is recorded in the database file, so a new connection sees it too.
    EXPECT_EQ(RawRows(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StorePrefsTest, MissingKeysAndOtherKindsGiveTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));

    PlayerPrefs::SetInt("k", 5);
    // Kinds are not converted: the int 5 is not readable as 5.0f or "5", and the caller gets its
    // default.
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 5);

    // Writing another kind replaces the kind.
    PlayerPrefs::SetString("k", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "5");
    PlayerPrefs::SetFloat("k", 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.0f);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StorePrefsTest, DeleteKeyAndDeleteAllPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never there");
    // No Save call comes first, so the sets and deletes must have reached the file without one.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    PlayerPrefs::SetInt("a", 4);  // still usable after deleting everything
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StorePrefsTest, SqlInKeysAndValuesIsStoredLiterally) {
    // Pasted into SQL text, the quote would end the literal and the rest would run as a statement.
    // Stored literally, it is just a key that happens to begin like the separate key x.
    const std::string key = "x'); DROP TABLE prefs;--";
    const std::string value = "'; DELETE FROM prefs; --";
    PlayerPrefs::SetInt("other", 1);
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::SetInt("x", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString(key), value);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 2);
    PlayerPrefs::DeleteKey(key);
    EXPECT_FALSE(PlayerPrefs::HasKey(key));
    EXPECT_TRUE(PlayerPrefs::HasKey("other"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StorePrefsTest, LastAcknowledgedWriteSurvivesKill) {
    PlayerPrefs::SetString("before", "kept");
    // An SQLite connection must not be carried across a fork, so parent and child each open their
    // own.
    PlayerPrefs::Close();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::alarm(60);  // never outlive a parent that failed to kill it
        PlayerPrefs::Open(folder.path());
        for (int i = 1; i < 100'000'000; ++i) {
            // The number goes into the pipe after SetInt returns, so each one the parent reads
            // stands for a write already reported as done.
            PlayerPrefs::SetInt("counter", i);
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(2);
        }
        ::_exit(0);
    }
    // Closing the parent's write end below matters: otherwise the pipe would not report its end
    // once the child is dead.
    ChildGuard child(pid);
    ::close(pipeFds[1]);
    int last = 0;
    int value = 0;
    for (int n = 0; n < 400; ++n) {
        ASSERT_TRUE(ReadAck(pipeFds[0], value)) << "after " << n << " acknowledgements";
        // Counting starts at 1 and the pipe keeps order, so after 400 reads this is 400.
        last = value;
    }
    const int status = child.Kill();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Acknowledgements already in the pipe were committed too.
    while (ReadAck(pipeFds[0], value, 0)) last = value;
    ::close(pipeFds[0]);

    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    // The child can die between a commit and its report: if the last number read is 412, the file
    // may hold 413. A smaller value would be a lost write.
    EXPECT_GE(PlayerPrefs::GetInt("counter"), last);
    EXPECT_GE(last, 400);
    EXPECT_EQ(PlayerPrefs::GetString("before"), "kept");
    // Data left in the write-ahead log by the kill has to be recovered on opening, not mistaken
    // for a broken file. This covers the death of a process, not a loss of power.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite.corrupt"));
    EXPECT_EQ(log.Errors(), 0);
    PlayerPrefs::Close();
    EXPECT_EQ(RawRows(folder / "prefs.sqlite", "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

TEST_F(StorePrefsTest, BrokenFileIsMovedAsideAndReplaced) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    // Three degrees of damage: no database at all, a valid 16-byte signature followed by junk, and
    // a sound database whose prefs table lacks the expected columns.
    const std::vector<Case> cases = {
        {"text", [](const auto& file) { WriteFile(file, "{\"volume\": 1}\n"); }},
        {"garbage after a database header",
         [](const auto& file) { WriteFile(file, std::string("SQLite format 3\0", 16) + std::string(4096, '\x7f')); }},
        {"another program's table",
         [](const auto& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    const auto file = folder / "prefs.sqlite";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store must be closed before its files are swapped. The -wal and -shm files go as
        // well, since a leftover log belongs to the previous database.
        PlayerPrefs::Close();
        std::filesystem::remove(folder / "prefs.sqlite.corrupt");
        std::filesystem::remove(file);
        std::filesystem::remove(folder / "prefs.sqlite-wal");
        std::filesystem::remove(folder / "prefs.sqlite-shm");
        c.make(file);
        // Read before Open, so the copy moved aside can be compared byte for byte with what was
        // there.
        const std::string original = ReadFile(file);
        log.Clear();

        EXPECT_TRUE(PlayerPrefs::Open(folder.path()));
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains("prefs.sqlite.corrupt"));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing kilobytes of binary.
        EXPECT_TRUE(ReadFile(folder / "prefs.sqlite.corrupt") == original);
        PlayerPrefs::SetInt("fresh", 3);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3);
        // Still one: the replacement file reopens without being judged broken again.
        EXPECT_EQ(log.Errors(), 1);
    }
}

TEST_F(StorePrefsTest, WithoutAFileItWorksInMemoryAndSaysSoOnce) {
    PlayerPrefs::SetInt("on disk", 1);
    PlayerPrefs::Close();
    log.Clear();
    // With no store open, the first use falls back to memory and logs the one error; the calls
    // after it add none.
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("on disk"));
    EXPECT_EQ(log.Errors(), 1);

    // A data folder that is a file: the store falls back to memory.
    const auto notAFolder = folder / "plain-file";
    WriteFile(notAFolder, "x");
    log.Clear();
    // Open reports false, yet the store stays usable. The error is logged here, so the calls that
    // follow must not repeat it.
    EXPECT_FALSE(PlayerPrefs::Open(notAFolder));
    EXPECT_EQ(log.Errors(), 1);
    PlayerPrefs::SetString("b", "memory");
    EXPECT_EQ(PlayerPrefs::GetString("b"), "memory");
    // The failed Open started a fresh memory store, so the value set before it is gone.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(ReadFile(notAFolder), "x");

    // Opening the real folder again brings the file back.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("on disk"), 1);
    // Values kept in memory are dropped, not merged into the file when it is opened again.
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

}  // namespace
