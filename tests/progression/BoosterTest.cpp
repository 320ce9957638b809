/*
 * Checks the life of boosters: start, extension, running down, ending, saving and restoring.
 * Starts go through a static call that finds the island's controller and settings; the controller
 * then lists pointers to the boosters inside the settings, so both must be alive while one runs.
 * What a booster does is read from the pick's damage, the character's speed factor and a static
 * double-gem flag. Remaining times are saved under each booster's name. Flags and saved values are
 * set before the controller is made.
 */
#include <cmath>
#include <limits>

#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/PlayerController.h"
#include "game/ShardOfGround.h"
#include "progression/BoosterFixture.h"
#include "progression/BoosterObjects.h"
#include "progression/PowerBonusUI.h"

namespace progression_test {

class Boosters : public BoosterFixture {};

// The start gives 60 s, 30 s pass, and the second start adds 60 to the 30 left. The sum of 90 is
// saved at that moment, while the first start writes nothing. The list must still hold one entry,
// or the booster would be counted down twice.
TEST_F(Boosters, StartingARunningKindExtendsItAndSavesTheSum) {
    Controller();
    BoosterController::AddNewBooster(BoosterType::Power);
    EXPECT_FLOAT_EQ(detector->multiplyDamage, 2);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("power")) << "nothing is written at the start";
    RunFor(30);
    EXPECT_NEAR(boosters->power.Timer, 30, 0.05f);
    BoosterController::AddNewBooster(BoosterType::Power);
    EXPECT_NEAR(boosters->power.Timer, 90, 0.05f);
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("power"), 90, 0.05f);
    EXPECT_EQ(controller->boosters.size(), 1u);
}

// Speed lasts 30 s and power 60 s, so after 30.5 s speed has ended and power has about 29.5 s
// left. The next 30 s end power as well.
TEST_F(Boosters, KindsRunSideBySideAndEachEndsByItself) {
    Controller();
    BoosterController::AddNewBooster(BoosterType::Power);
    BoosterController::AddNewBooster(BoosterType::Speed);
    EXPECT_FLOAT_EQ(PlayerController::Multiply(), 1.5f);
    RunFor(30.5f);
    EXPECT_FLOAT_EQ(PlayerController::Multiply(), 1) << "speed ended in its frame";
    // The fallback of 1 makes a missing key fail the check, so the end of a booster has to write a
    // value of 0 or less.
    EXPECT_LE(engine::PlayerPrefs::GetFloat("speed", 1), 0) << "an ended booster is never restored";
    ASSERT_EQ(controller->boosters.size(), 1u);
    EXPECT_EQ(controller->boosters[0]->Type, BoosterType::Power);
    EXPECT_FLOAT_EQ(detector->multiplyDamage, 2);
    RunFor(30);
    EXPECT_FLOAT_EQ(detector->multiplyDamage, 1);
    EXPECT_TRUE(controller->boosters.empty());
    // Ended boosters are collected here for removal. Entries left behind would be removed again
    // later, perhaps after a new start of the same kind.
    EXPECT_TRUE(controller->removeItems.empty());
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(Boosters, DoubleGemsRunWithoutEffectsAndTheFlagEndsWithTheIsland) {
    Controller();
    BoosterController::AddNewBooster(BoosterType::DoubleGem);
    EXPECT_TRUE(BoosterController::IsDoubleGemBooster);
    // The particle effect belongs to power and must stay off for the other kinds.
    EXPECT_TRUE(boosters->doubleGem.particles.empty());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    // The flag is static and outlives the controller, so it has to be cleared on destruction or
    // the next island would start with double gems.
    engine::Object::DestroyImmediate(controller->gameObject());
    EXPECT_FALSE(BoosterController::IsDoubleGemBooster);
}

TEST_F(Boosters, TimersHoldStillDuringAVideoOnlyInTheCohort) {
    for (const bool stopOnAd : {true, false}) {
        flags->isBoosterTimeStopOnAd = stopOnAd;
        // The simulated video answers after 120 frames, so the first check falls while it is still
        // open and the second after it has closed.
        sdk()->settings().rewardedDelayFrames = 120;
        Controller();
        BoosterController::AddNewBooster(BoosterType::Speed);
        const float before = boosters->speed.Timer;
        ASSERT_TRUE(AdController::ShowReward([](bool) {}));
        RunFor(1);
        // An exact comparison works because a stopped timer is not changed at all.
        EXPECT_EQ(boosters->speed.Timer == before, stopOnAd) << stopOnAd;
        RunFor(2);  // the video closed: the timer runs again
        EXPECT_LT(boosters->speed.Timer, before);
        engine::Object::DestroyImmediate(controller->gameObject());
        // Controller() returns the stored pointer if there is one, so it must be cleared for the
        // next pass to build a new controller.
        controller = nullptr;
    }
}

// Nothing is back after 1.9 s, and at 2.1 s power runs again with its effect. The time left is the
// saved 12.5 s less the roughly 0.1 s since the restore, not the default of 60.
TEST_F(Boosters, SavedTimesAreRestoredTwoSecondsInWithTheNewPotionLogic) {
    flags->_isNewPotionLogic = true;
    engine::PlayerPrefs::SetFloat("power", 12.5f);
    engine::PlayerPrefs::SetFloat("speed", 0);  // ended: not restored; "doubleGem" is missing
    Controller();
    RunFor(1.9f);
    EXPECT_TRUE(controller->boosters.empty());
    RunFor(0.2f);
    ASSERT_EQ(controller->boosters.size(), 1u);
    // Compared by address: the controller runs the booster in the settings itself, not a copy, so
    // its timer can be read there.
    EXPECT_EQ(controller->boosters[0], &boosters->power);
    EXPECT_NEAR(boosters->power.Timer, 12.5f, 0.2f);  // less what ran since the restore
    EXPECT_FLOAT_EQ(detector->multiplyDamage, 2);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(BoosterController::IsDoubleGemBooster);
}

// An infinite save would give a booster that never ends, so it is skipped and logged. Speed was
// started with 30 s, lost 2.1 s and gained its default 30 s, which makes 57.9; using the save of 5
// would give about 33.
TEST_F(Boosters, RestoreSkipsBrokenSavesAndExtendsABoosterStartedMeanwhile) {
    flags->_isNewPotionLogic = true;
    engine::PlayerPrefs::SetFloat("power", std::numeric_limits<float>::infinity());
    engine::PlayerPrefs::SetFloat("speed", 5);
    Controller();
    BoosterController::AddNewBooster(BoosterType::Speed);  // during the first 2 s
    RunFor(2.1f);
    EXPECT_NEAR(boosters->speed.Timer, 30 - 2.1f + 30, 0.1f) << "extended by its default time; the save is not read";
    EXPECT_EQ(controller->boosters.size(), 1u);
    EXPECT_TRUE(log.Contains("not restored"));
}

// The cohort flag is left off, so a valid save alone must not bring a booster back.
TEST_F(Boosters, WithoutTheNewPotionLogicNothingIsRestored) {
    engine::PlayerPrefs::SetFloat("power", 12.5f);
    Controller();
    RunFor(3);
    EXPECT_TRUE(controller->boosters.empty());
}

// A pause call with false means the application resumes, and it must not write. The power booster
// has 50 s left after 10 s and 40 s after 20 s, and each write replaces the one before.
TEST_F(Boosters, PauseAndQuitWriteTheTimeLeftButResumingDoesNot) {
    Controller();
    BoosterController::AddNewBooster(BoosterType::Power);
    RunFor(10);
    controller->OnApplicationPause(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("power"));
    controller->OnApplicationPause(true);
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("power"), 50, 0.05f);
    RunFor(10);
    controller->OnApplicationQuit();
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("power"), 40, 0.05f);
}

// The two missing parts are told apart by their log lines. First no controller has been made yet,
// then the controller exists but the settings are gone.
TEST_F(Boosters, StartingWithoutTheIslandsBoosterObjectsLogsAndDoesNothing) {
    BoosterController::AddNewBooster(BoosterType::Power);
    EXPECT_TRUE(log.Contains("no booster controller"));
    engine::Object::DestroyImmediate(boosters->gameObject());
    Controller();
    BoosterController::AddNewBooster(BoosterType::Power);
    EXPECT_TRUE(log.Contains("no booster settings"));
    EXPECT_TRUE(controller->boosters.empty());
}

// The listed boosters live inside the settings object, so the controller has to let go of them
// before it next updates or saves. The quit call checks that it no longer reaches for them.
TEST_F(Boosters, TheSettingsGoingAwayDropsTheRunningBoosters) {
    Controller();
    BoosterController::AddNewBooster(BoosterType::Power);
    engine::Object::DestroyImmediate(boosters->gameObject());
    Step(1);
    EXPECT_TRUE(controller->boosters.empty());
    controller->OnApplicationQuit();  // nothing left to write
    EXPECT_TRUE(log.Contains("running boosters dropped"));
}

// The expected entries fit the millisecond modulo the table size: with three pickups, 500 gives 2,
// 999 gives 0 and 1 gives 1. Without a table the result is null, which callers have to handle.
TEST_F(Boosters, RandomPickupFollowsTheClockMillisecond) {
    EXPECT_EQ(BoosterObjects::GetRandomItem(500), nullptr);
    EXPECT_TRUE(log.Contains("no booster pickups"));
    auto* table = Make("Pickups")->AddComponent<BoosterObjects>();
    for (int i = 0; i < 3; ++i) table->objects.emplace_back(Make("Pickup")->AddComponent<ChestItem>());
    const struct {
        int millisecond;
        size_t index;
    } cases[] = {{500, 2}, {0, 0}, {999, 0}, {1, 1}};
    for (const auto& c : cases) EXPECT_EQ(BoosterObjects::GetRandomItem(c.millisecond), table->objects[c.index].get()) << c.millisecond;
}

// The amount while running is the template's addative of 3, and it replaces the single gem instead
// of adding to it.
TEST_F(Boosters, AGemFromTheGroundCountsTheDoubleGemAmountWhileItRuns) {
    Controller();
    const struct {
        bool running;
        int gained;
    } cases[] = {{false, 1}, {true, 3}};
    for (const auto& c : cases) {
        if (c.running) BoosterController::AddNewBooster(BoosterType::DoubleGem);
        // The store is reset on each pass, so the second result is not the sum of both. The
        // shard's index of 1 makes the second entry the one that grows.
        InventoryController::Gems.SetValue({0, 0});
        auto* shard = Make("Shard")->AddComponent<ShardOfGround>();
        shard->IndexGem = 1;
        shard->Health = 1;
        ASSERT_TRUE(shard->TakeDamage(5));
        RunFor(0.5f);
        EXPECT_EQ(InventoryController::Gems.Value()[1], c.gained) << c.running;
    }
}

// Built on the plain world fixture, with no boosters made in code, so whatever is found must have
// come from the scene document.
class BoosterContent : public testing_support::WorldFixture {};

TEST_F(BoosterContent, SceneFilesCarryTheTemplatesAndTheHud) {
    // The field keys have to match the names that the components register, including the spelling
    // "addative". The values differ from those of the booster fixture where it matters, so a
    // default cannot pass for a loaded value.
    const auto doc = engine::Json::parse(R"({"objects": [
      {"id": 1, "name": "Boosters", "components": [{"type": "BoosterSettings", "id": 11, "fields": {
          "power": {"DefaultTime": 45, "Name": "PowerTime", "multiply": 2.5},
          "speed": {"DefaultTime": 30, "Name": "SpeedTime", "multiply": 1.5},
          "doubleGem": {"DefaultTime": 20, "Name": "GemTime", "addative": 2}}},
        {"type": "BoosterController", "id": 12}, {"type": "BoosterObjects", "id": 13}]},
      {"id": 2, "name": "Power", "components": [{"type": "PowerBonusUI", "id": 21, "fields": {"isNewBooster": true}},
        {"type": "BoosterDisableButtonSound", "id": 22}]},
      {"id": 3, "name": "Popup", "components": [{"type": "TakeBoosterRV", "id": 31}, {"type": "BoosterABManager", "id": 32},
        {"type": "PreviewBoosterABController", "id": 33, "fields": {"newHeight": 200}}]},
      {"id": 4, "name": "Pickup", "components": [{"type": "SpeedBonusItem", "id": 41, "fields": {"speedRotate": 45}}]}
    ]})");
    std::string error;
    ASSERT_NE(engine::SceneManager::LoadSceneFromDocument(doc, "boosters", 90, engine::LoadSceneMode::Single, error), nullptr)
        << error;
    const Booster* power = BoosterSettings::GetBooster(BoosterType::Power);
    ASSERT_NE(power, nullptr);
    EXPECT_FLOAT_EQ(power->DefaultTime, 45);
    EXPECT_EQ(power->Name, "PowerTime");
    EXPECT_FLOAT_EQ(static_cast<const Power*>(power)->multiply, 2.5f);
    // The kind is not in the document, so the settings object has to give each template its type
    // by itself.
    EXPECT_EQ(power->Type, BoosterType::Power);
    ASSERT_NE(BoosterSettings::DoubleGem(), nullptr);
    EXPECT_EQ(BoosterSettings::DoubleGem()->addative, 2);
    ASSERT_NE(engine::FindObjectOfType<PowerBonusUI>(), nullptr);
    EXPECT_TRUE(engine::FindObjectOfType<PowerBonusUI>()->isNewBooster);
}

}  // namespace progression_test
