// The feature flags: cohort presets, balance swaps and where the remote configuration came from.
#include <fstream>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/services/RemoteConfig.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABManager.h"
#include "game/ABVersion.h"
#include "game/BalanceData.h"
#include "game/ChangeBalanceVersion.h"
#include "game/GameCoreFixture.h"
#include "game/RemoteManager.h"
#include "game/Substitution.h"

namespace game_test {

// Builds the presets once per test and leaves it to each test to run them. The presets list their
// substitutions by pointer, and the fixture owns both.
class FeatureFlags : public GameCoreFixture {
protected:
    // Presets "A" (rewarded videos on) and "B" (both enemy kinds on, then the big ones off again).
    void SetUp() override {
        GameCoreFixture::SetUp();
        rewardOn = std::make_unique<Control>();
        rewardOn->isReward = true;
        bothEnemies = std::make_unique<AB>();
        bothEnemies->_isSpawnBigEnemies = bothEnemies->_isSpawnSmallEnemies = true;
        // Its big-enemy flag stays false, and that false is written too when it runs. After
        // bothEnemies it therefore ends with big off and small on; in the opposite order both
        // would end up on.
        smallOnly = std::make_unique<AllAB>();
        smallOnly->_isSpawnSmallEnemies = true;
        a = std::make_unique<ABVersion>();
        a->version = "A";
        a->substitutions = {rewardOn.get()};
        b = std::make_unique<ABVersion>();
        b->version = "B";
        b->substitutions = {bothEnemies.get(), smallOnly.get()};
    }
    void RunManager() {
        auto* o = Make("AB");
        // The manager has to hold its presets before it is switched on, because it picks and runs
        // one at that moment: the tests check the flags without stepping a frame. Each call adds
        // another manager and leaves the earlier ones in the scene.
        o->SetActive(false);
        o->AddComponent<ABManager>()->ABVersions = {a.get(), b.get()};
        o->SetActive(true);
    }
    std::unique_ptr<Control> rewardOn;
    std::unique_ptr<AB> bothEnemies;
    std::unique_ptr<AllAB> smallOnly;
    std::unique_ptr<ABVersion> a, b;
};

// The preset of the current cohort runs, whichever way the stored keys lead; a cohort without a
// preset, or none at all, changes no flag.
TEST_F(FeatureFlags, CohortPresetSelection) {
    const std::string app = engine::Application::version();
    // An empty stored value means that the key is missing before the run, and an empty afterCohort
    // that it must still be missing afterwards. For example, "moved from A to B" starts with A
    // stored, must turn on small enemies only, and must leave B in the store. With no cohort, a
    // stored A is kept but its preset does not run.
    const struct {
        const char* name;
        std::optional<std::string> cohort;
        std::optional<std::string> storedCohort, storedApp;
        bool reward, big, small;
        std::optional<std::string> afterCohort;
    } cases[] = {
        {"first start, no cohort", std::nullopt, std::nullopt, std::nullopt, false, false, false, std::nullopt},
        {"no cohort keeps the stored one", std::nullopt, "A", app, false, false, false, "A"},
        {"first start in B", "B", std::nullopt, std::nullopt, false, false, true, "B"},
        {"stored B, same app: loaded", "B", "B", app, false, false, true, "B"},
        {"stored B after an update", "B", "B", "0.0.0-old", false, false, true, "B"},
        {"moved from A to B", "B", "A", app, false, false, true, "B"},
        {"cohort A", "A", std::nullopt, std::nullopt, true, false, false, "A"},
        {"cohort without a preset", "C", "A", app, false, false, false, "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored keys and flags outlive a row, so both are put back first; otherwise a flag set by
        // one row could pass for the work of the next.
        engine::PlayerPrefs::DeleteAll();
        if (c.storedCohort) engine::PlayerPrefs::SetString("ABVersion", *c.storedCohort);
        if (c.storedApp) engine::PlayerPrefs::SetString("AppVersion", *c.storedApp);
        sdk()->settings().cohort = c.cohort;
        flags->isReward = flags->_isSpawnBigEnemies = flags->_isSpawnSmallEnemies = false;
        flags->isSound = true;  // a flag no preset touches keeps the scene's value
        RunManager();
        EXPECT_EQ(ABSettings::IsReward(), c.reward);
        EXPECT_EQ(ABSettings::IsSpawnBigEnemies(), c.big) << "the later substitution wins";
        EXPECT_EQ(ABSettings::IsSpawnSmallEnemies(), c.small);
        EXPECT_TRUE(ABSettings::IsSound());
        // Checked apart from the value, so that a key written with an empty text is not taken for
        // a missing one.
        EXPECT_EQ(engine::PlayerPrefs::HasKey("ABVersion"), c.afterCohort.has_value());
        if (c.afterCohort) {
            EXPECT_EQ(engine::PlayerPrefs::GetString("ABVersion"), *c.afterCohort);
        }
        EXPECT_EQ(engine::PlayerPrefs::GetString("AppVersion"), app) << "always written";
    }
}

// A balance swap replaces exactly the nine swappable tables of the settings on its own object.
TEST_F(FeatureFlags, BalanceSwapReplacesTheSwappableTables) {
    auto balance = std::make_unique<BalanceData>();
    auto newGems = std::make_unique<GemsObject>();
    auto newPumps = std::make_unique<OilCostValue>();
    auto newLeave = std::make_unique<CostValues>(), newPrices = std::make_unique<CostValues>(),
         newHealth = std::make_unique<CostValues>(), newFloors = std::make_unique<CostValues>();
    // The number 4 in the pick table is read back through GetPick below; the other tables are told
    // apart by address only.
    auto newIdle = Table({{1, 1}}), newBalon = Table({{3, 3}}), newPick = Table({{4, 4}});
    balance->gems = newGems.get();
    balance->oilPumpCosts = newPumps.get();
    balance->costOpenLevel = newLeave.get();
    balance->oilShop = newPrices.get();
    balance->idleIncome = newIdle.get();
    balance->LevelFloorUpgrade = newFloors.get();
    balance->HealthShardGround = newHealth.get();
    balance->LevelBalonUpgrade = newBalon.get();
    balance->LevelPickUpgrade = newPick.get();
    // Not one of the swapped tables, so it shows that the swap does not overwrite the rest of the
    // settings.
    settings->startMoney = 77;
    auto* swap = settings->gameObject()->AddComponent<ChangeBalanceVersion>();
    swap->newBalance = balance.get();
    // A static call that is not told which component to use, so the component must exist and hold
    // newBalance before it.
    ChangeBalanceVersion::ABSetNewBalance();
    EXPECT_EQ(settings->gems.get(), newGems.get());
    EXPECT_EQ(settings->oilPumpCosts.get(), newPumps.get());
    EXPECT_EQ(settings->costOpenLevel.get(), newLeave.get());
    EXPECT_EQ(settings->oilShop.CostOneUnit.get(), newPrices.get());
    EXPECT_EQ(settings->idleIncome.LevelConfigIncome.get(), newIdle.get());
    EXPECT_EQ(settings->LevelFloorUpgrade.get(), newFloors.get());
    EXPECT_EQ(settings->HealthShardGround.get(), newHealth.get());
    EXPECT_EQ(settings->LevelBalonUpgrade.get(), newBalon.get());
    EXPECT_EQ(settings->LevelPickUpgrade.get(), newPick.get());
    EXPECT_EQ(settings->startMoney, 77) << "other values stay";
    // The one row of the new table is {4, 4} and the first row of the fixture's pick table is {5,
    // 1}, so 4 shows that lookups already use the swapped table.
    EXPECT_EQ(GameSettings::GetPick(0).ProductionUpgrade, 4);

    // Without a default balance, or on an object without settings: one line, nothing changes.
    swap->SetDefaultBalance();
    EXPECT_EQ(settings->LevelPickUpgrade.get(), newPick.get());
    auto* stray = Make("Stray")->AddComponent<ChangeBalanceVersion>();
    stray->newBalance = balance.get();
    stray->SetNewBalance();
    // One line comes from the missing default balance and one from the stray object, as both cases
    // log the same text.
    EXPECT_EQ(log.Count("ChangeBalanceVersion: no GameSettings"), 2);
}

// The manager asks the remote configuration once it is made and reports the origin of the answer,
// which comes on a later frame.
TEST_F(FeatureFlags, RemoteManagerReportsTheOriginOfTheFetchedSettings) {
    // A file without an origin counts as remote, and a file that cannot be parsed ends like no
    // file at all, with the default values.
    const struct {
        const char* file;  // null: no file
        const char* line;
    } cases[] = {
        {nullptr, "No settings loaded this session; using default values."},
        {R"({"origin": "Remote", "values": {"speed": 2}})", "New settings loaded this session; update values accordingly."},
        {R"({"values": {}})", "New settings loaded this session; update values accordingly."},
        {R"({"origin": "Cached", "values": {}})",
         "No settings loaded this session; using cached values from a previous session."},
        {"{not json", "No settings loaded this session; using default values."},
    };
    const auto path = data.path() / engine::LocalRemoteConfig::kFileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Removing a file that does not exist is no error, so the first row passes here as well.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the manager asks for it.
        if (c.file) std::ofstream(path) << c.file;
        log.Clear();
        auto* manager = Make("Remote")->AddComponent<RemoteManager>();
        EXPECT_EQ(log.Count("settings loaded this session"), 0) << "the answer is not there yet";
        Step(2);
        EXPECT_EQ(log.Count(c.line), 1);
        // The reports share this phrase, so a count of 1 here, next to the exact line above, rules
        // out a second report with another origin.
        EXPECT_EQ(log.Count("settings loaded this session"), 1);
        // Destroyed before the next row, so that each count belongs to one manager.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
    // A fetch answered after the manager is gone reports nothing.
    log.Clear();
    auto* gone = Make("Remote")->AddComponent<RemoteManager>();
    engine::Object::DestroyImmediate(gone->gameObject());
    // The same two frames brought the answer in the rows above, so silence here means that the
    // report was dropped and not merely late.
    Step(2);
    EXPECT_EQ(log.Count("settings loaded this session"), 0);
}

}  // namespace game_test
