// The shipped game run headless in a child process and killed with SIGKILL: at random moments of the
// scripted demo, and at every store commit from an island's end on. After each kill the store must
// open as it is, its records must parse, and a restart must never hold less progress than the store
// held before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <thread>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameHost.h"
#include "engine/math/Random.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/GameController.h"
#include "game/LevelData.h"
#include "game/SaveData.h"
#include "game/SaveDataManager.h"
#include "shell/ProcessState.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kill_test {

// What the store holds that a player would miss.
struct Progress {
    int island = 0;
    bool islandUnderway = false;  // "levelData" is there: the island resumes rather than starting over
    int pick = 0, balon = 0, floor = 0;

    // True when `after` lost something of this.
    bool LostIn(const Progress& after) const {
        if (after.island != island) return after.island < island;
        if (islandUnderway && !after.islandUnderway) return true;
        return after.pick < pick || after.balon < balon || after.floor < floor;
    }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "island " << p.island << (p.islandUnderway ? " underway" : " fresh") << ", pick " << p.pick
               << ", tank " << p.balon << ", floor " << p.floor;
}

// The progress in a store file, read as another program would (the game may be running); nullopt
// when a record does not parse.
std::optional<Progress> ReadProgress(const std::filesystem::path& folder, std::string& why) {
    sqlite3* db = nullptr;
    const auto file = folder / engine::PlayerPrefs::kFileName;
    if (!std::filesystem::exists(file)) return Progress{};
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        why = "cannot open the store";
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_busy_timeout(db, 2000);
    const auto text = [&](const char* key) -> std::optional<std::string> {
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(statement) == SQLITE_ROW)
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return value;
    };
    Progress result;
    const auto game = text(SaveDataManager::kGameKey);
    const auto level = text(SaveDataManager::kLevelKey);
    sqlite3_close(db);
    if (game) {
        const auto record = engine::JsonRecord::FromJson<SaveData>(*game, &why);
        if (!record) return std::nullopt;
        result.island = record->indexLevel;
        if (record->characterUpgrade) {
            result.pick = record->characterUpgrade->PickLevel;
            result.balon = record->characterUpgrade->BalonLevel;
            result.floor = record->characterUpgrade->FloorLevel;
        }
    }
    if (level) {
        if (!engine::JsonRecord::FromJson<LevelData>(*level, &why)) return std::nullopt;
        result.islandUnderway = true;
    }
    return result;
}

class KillTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        engine::PlayerPrefs::SetCommitHook(nullptr);
    }

    // Forks the game as islemine runs it headless on the data folder; `hook` runs at the start of each
    // frame with the frame's number. Returns the child.
    pid_t StartGame(long long frames, bool demo, std::function<void(long long)> hook = nullptr) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        ::alarm(120);  // never outlive a parent that failed to stop it
        ProcessState::Reset();
        std::string error;
        const auto build = engine::AssetDatabase::ReadJson("scenes/build.json", error);
        if (!build) ::_exit(3);
        int index = 0;
        for (const auto& path : (*build)["scenes"]) engine::SceneManager::RegisterScene(index++, path.get<std::string>());
        engine::RunOptions options;
        options.dataFolder = data.path().string();
        options.frames = frames;
        if (demo) {
            options.inputFile = (engine::AssetDatabase::ContentRoot() / "demo/oil-run.input").string();
            engine::Random::InitState(1);
        }
        engine::HeadlessBackend backend;
        long long frame = 0;
        if (hook) backend.AddFrameHook([&](engine::World&) { hook(frame++); });
        ::_exit(engine::GameHost::Run(backend, options));
    }
    // Waits for the child; its wait status.
    static int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
    // The store after a kill: it opens as it is, its records parse, and a short restart keeps at
    // least `before`.
    void CheckAfterKill(const Progress& before, const std::string& when) {
        SCOPED_TRACE(when);
        {
            testing_support::LogCapture log;
            ASSERT_TRUE(engine::PlayerPrefs::Open(data.path()));
            engine::PlayerPrefs::Close();
            EXPECT_FALSE(log.Contains("not a usable store")) << "the store was damaged";
        }
        std::string why;
        const auto killed = ReadProgress(data.path(), why);
        ASSERT_TRUE(killed) << "a record does not parse: " << why;
        EXPECT_FALSE(before.LostIn(*killed)) << "stored " << before << ", after the kill " << *killed;
        const int status = Wait(StartGame(240, false));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the restart failed: " << status;
        const auto restarted = ReadProgress(data.path(), why);
        ASSERT_TRUE(restarted) << why;
        EXPECT_FALSE(before.LostIn(*restarted)) << "stored " << before << ", after the restart " << *restarted;
        ++checked;
    }

    testing_support::LogCapture log;
    testing_support::TempFolder data;
    int checked = 0;
};

TEST_F(KillTest, AHeadlessRunThatReachesItsLimitSavesEverythingOnTheWayOut) {
    const int status = Wait(StartGame(300, false));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::filesystem::exists(data / "Quests")) << "the quest list is written on quit";
    std::string why;
    const auto saved = ReadProgress(data.path(), why);
    ASSERT_TRUE(saved) << why;
    EXPECT_TRUE(saved->islandUnderway) << "the island is saved on quit";
}

TEST_F(KillTest, AtEveryCommitOfAnIslandsEndTheIslandIsEitherUnderwayOrTheNextOne) {
    // The child saves the island once it runs, then ends it; commit k from there on kills it.
    for (int k = 1; k <= 8; ++k) {
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        bool ending = false;
        int commits = 0;
        const pid_t child = StartGame(600, false, [&](long long frame) {
            if (ending || frame < 240 || !GameController::Instance()) return;
            ending = true;
            GameController::Instance()->Save();
            engine::PlayerPrefs::SetCommitHook([&commits, k] {
                if (++commits == k) ::raise(SIGKILL);
            });
            GameController::OnLevelEnd();
        });
        const int status = Wait(child);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_GE(k, 2) << "the island's end commits at least once";
            break;  // the run got through every commit without reaching k
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        CheckAfterKill(Progress{0, true}, "killed at commit " + std::to_string(k) + " of the island's end");
    }
    EXPECT_GE(checked, 1);
    RecordProperty("kills", checked);
}

TEST_F(KillTest, AtRandomMomentsOfTheDemoNoProgressIsLost) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(200, 4000);
    for (int round = 0; round < 6; ++round) {
        const pid_t child = StartGame(0, true);
        const int delay = delayMs(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        std::string why;
        const auto before = ReadProgress(data.path(), why);
        ::kill(child, SIGKILL);
        const int status = Wait(child);
        ASSERT_TRUE(before) << why;
        if (WIFEXITED(status)) ADD_FAILURE() << "the demo run ended by itself: " << WEXITSTATUS(status);
        CheckAfterKill(*before, "killed after " + std::to_string(delay) + " ms");
    }
    EXPECT_EQ(checked, 6);
    RecordProperty("kills", checked);
}

}  // namespace kill_test
