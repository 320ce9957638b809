// The shipped islands played as the game starts them: the loader, the scripted oil run on island 1,
// quitting and starting again. (The sequence of islands by play is in the playthrough.)
#include <gtest/gtest.h>


#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "economy/OilPumpTrigger.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameHost.h"
#include "engine/math/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"
#include "game/CameraFollow.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LevelComplite.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/LevelSpawner.h"
#include "game/LiftController.h"
#include "game/PlayerController.h"
#include "game/ShoHidePanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/StartNewLevel.h"
#include "game/NextLevelTrigger.h"
#include "game/SaveDataManager.h"
#include "game/StartPanel.h"
#include "content/ShippedGame.h"
#include "shell/ProcessState.h"

namespace demo_run_test {

// Fixture for tests on the shipped content. The demo can be played in two ways: in this process
// with StartDemo and PlayDemo, or through the game's own host with RunTheDemoAsIslemineDoes.
// PlayDemo also records startMoney, mine and deepest, which the tests read afterwards.
class ShippedRun : public testing_support::ShippedGame {
protected:
    // Starts the shipped demo script from scene 0, seeded as islemine seeds a scripted run; the time
    // its last event is due.
    double StartDemo() {
        std::string error;
        auto script = engine::ScriptedInput::LoadFile(engine::AssetDatabase::ContentRoot() / "demo/oil-run.input", error);
        EXPECT_TRUE(script) << error;
        // EXPECT_TRUE records the failure but does not leave the function, so a script that failed
        // to load has to be caught here.
        if (!script) return 0;
        // Read before the script is moved into the input system on the next line.
        const double last = script->events().back().t;
        engine::InputSystem::Get().SetScript(std::move(*script));
        // Seeded before StartGame, so that random draws made while the island loads repeat from
        // run to run as well.
        engine::Random::InitState(engine::RunOptions{}.scriptSeed);
        EXPECT_EQ(StartGame(), 1);
        return last;
    }

    // `islemine --headless --data FOLDER --input content/demo/oil-run.input --seconds S`: the game's own
    // host and headless front on this test's data folder. Then a fresh world on that folder, nothing loaded.
    void RunTheDemoAsIslemineDoes(double seconds) {
        // The test's world and its open preferences are given up first, because the host runs on
        // the same data folder.
        world.reset();
        engine::PlayerPrefs::Close();
        engine::HeadlessBackend host;
        engine::RunOptions options;
        options.dataFolder = folder->string();
        options.inputFile = (engine::AssetDatabase::ContentRoot() / "demo/oil-run.input").string();
        options.seconds = seconds;
        EXPECT_EQ(engine::GameHost::Run(host, options), 0);
        // The host's run leaves process-wide state behind. It is reset before the data path, the
        // preferences, the scenes and a new world are set up again, in that order, so that a
        // following StartGame reads only what the run saved to the folder.
        ProcessState::Reset();
        engine::Application::SetPersistentDataPath(folder->string());
        engine::PlayerPrefs::Open(*folder);
        RegisterScenes();
        world = std::make_unique<engine::World>();
    }

    // A file that cannot be opened gives an empty string, not an error.
    static std::string ReadText(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Plays the demo to its end (or until a time).
    void PlayDemo(double until = -1) {
        const double last = StartDemo();
        // An ASSERT returns only from the function it stands in, so a failed start ends PlayDemo
        // here, and the test that called it carries on.
        ASSERT_FALSE(HasFailure());
        // Without a time limit the run goes two seconds past the last event, so that its effects
        // can play out: a last event at 50 ends the run at 52.
        const double end = until > 0 ? until : last + 2;
        // Taken after the start and before the first frame, so it is the money the demo begins
        // with.
        startMoney = InventoryController::Money.Value();
        while (engine::Time::unscaledTime() < end) {
            PlayFrame();
            // Stays true once the mine was reached, even if the run later returns to the base.
            mine = mine || GameController::GameType() == GameType::Mine;
            deepest = std::min(deepest, PlayerController::Position().y);
        }
    }


    // The main camera has the character in its view and within its far clip (also the mine view's
    // shorter one when `mineFar`), with no collider in between.
    static ::testing::AssertionResult CameraSeesTheCharacter(bool mineFar) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return ::testing::AssertionFailure() << "no main camera";
        // Aims one unit above the character's position, at the body rather than the feet.
        const engine::Vector3 chest = PlayerController::Position() + engine::Vector3{0, 1, 0};
        const engine::Vector3 eye = camera->transform()->position();
        const engine::Vector3 v = camera->WorldToViewportPoint(chest);
        // In the mine the nearer of the two far planes counts, so the check also holds under the
        // shorter view distance.
        const float far = mineFar ? std::min(camera->farClipPlane, CameraFollow::MINE_FAR_CAMERA) : camera->farClipPlane;
        // Viewport x and y run from 0 to 1 across the screen, and z is the depth in front of the
        // camera.
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1 || v.z < camera->nearClipPlane || v.z > far)
            return ::testing::AssertionFailure() << "the character is out of view at " << v.x << ", " << v.y << ", depth " << v.z;
        engine::RaycastHit hit;
        const engine::Vector3 to = chest - eye;
        // The ray ends at the chest, so things behind the character do not count. Triggers are
        // ignored, and a hit on a collider that belongs to the character is no obstacle.
        if (engine::Physics::Raycast(eye, to, hit, to.magnitude(), engine::Physics::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore) &&
            hit.collider && !hit.collider->GetComponentInParent<PlayerController>())
            return ::testing::AssertionFailure() << "the view is blocked by " << hit.collider->gameObject()->name();
        return ::testing::AssertionSuccess();
    }

    // The pump the demo works on, found by floor 1 and hole 0. Returns null if the island has
    // none, so callers assert on it before use.
    static OilPumpTrigger* FirstPump() {
        for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>())
            if (pump->floorNumber == 1 && pump->HoleIndex == 0) return pump;
        return nullptr;
    }

    double startMoney = 0;
    bool mine = false;
    // Lowest height of the character during PlayDemo. It starts at 0, so only positions below that
    // change it.
    float deepest = 0;
};

// The checks run on an island loaded again after the host has finished, so they cover what the run
// saved, not just what it had in memory.
TEST_F(ShippedRun, DemoBuysAPumpSellsTheTankAndUpgradesThePick) {
    RunTheDemoAsIslemineDoes(62);
    ASSERT_EQ(StartGame(), 1);
    OilPumpTrigger* pump = FirstPump();
    ASSERT_NE(pump, nullptr);
    EXPECT_TRUE(pump->IsBought());
    EXPECT_EQ(pump->CountOil(), 0) << "two tanks took the whole pump";
    EXPECT_GT(InventoryController::GetOilValue(), 0) << "the second tank is carried";
    EXPECT_EQ(InventoryController::CountGems(), 0) << "the gems were sold";
    EXPECT_EQ(GameController::GamePickLevel, 1);
    EXPECT_GT(InventoryController::Money.Value(), 60) << "more than the start money after buying";
    EXPECT_EQ(GameController::GameType(), GameType::Mine) << "the run ended at the pump";
    const std::string analytics = ReadText(*folder / "analytics.jsonl");
    // Also shows that the analytics file was there and had content; on an empty text the next
    // check would pass without proving anything.
    EXPECT_NE(analytics.find("level_start_0"), std::string::npos);
    EXPECT_EQ(analytics.find("click_ad_"), std::string::npos) << "the demo pays with money, it watches no video";
}

// The in-process replay (the other tests' PlayDemo) meets the same points as islemine's run.
TEST_F(ShippedRun, DemoReplaysInProcessAsInIslemine) {
    PlayDemo();
    // Every scripted event was used up, so the results below belong to the whole demo and not to a
    // part of it.
    EXPECT_TRUE(engine::InputSystem::Get().script()->finished());
    EXPECT_TRUE(mine) << "the run reached the mine";
    EXPECT_LT(deepest, -3.5f) << "the lift rode down";
    OilPumpTrigger* pump = FirstPump();
    ASSERT_NE(pump, nullptr);
    EXPECT_TRUE(pump->IsBought());
    EXPECT_EQ(pump->CountOil(), 0);
    EXPECT_EQ(GameController::GamePickLevel, 1);
    EXPECT_GT(InventoryController::Money.Value(), startMoney);
    EXPECT_FALSE(PlayerController::LiftMovement());
}

TEST_F(ShippedRun, QuitAndStartAgainRestoresTheIsland) {
    PlayDemo();
    // The pause comes before the read, so that the level text in the preferences is the state at
    // this moment.
    world->SendApplicationPause(true);
    const std::string level = engine::PlayerPrefs::GetString(SaveDataManager::kLevelKey);
    ASSERT_FALSE(level.empty());
    // A copy, because the save data behind the pointer is replaced or changed by the restarts
    // below.
    const CharacterCurrency stores = *SaveDataManager::GetSaveGameData().currency;
    const engine::Vector3 at = PlayerController::Position();
    // Guards the position check after the restart: at the spawn point, a character that was not
    // restored would pass it too.
    ASSERT_GT(engine::Vector3::Distance(at, {-4, 0, -3}), 1.0f) << "the run left the spawn";

    QuitAndRestart();
    ASSERT_EQ(StartGame(), 1);
    EXPECT_NEAR(engine::Vector3::Distance(PlayerController::Position(), at), 0, 1e-3);
    EXPECT_EQ(InventoryController::Money.Value(), stores.Money);
    EXPECT_EQ(GameController::GamePickLevel, 1);
    OilPumpTrigger* pump = FirstPump();
    ASSERT_NE(pump, nullptr);
    EXPECT_TRUE(pump->IsBought());
    EXPECT_EQ(pump->CountOil(), 0);

    // The second restart plays no frames between loading and saving, so a difference in the level
    // text can only come from the load and save themselves.
    QuitAndRestart();
    ASSERT_EQ(StartGame(), 1);
    world->SendApplicationPause(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(SaveDataManager::kLevelKey), level) << "the level state round-trips exactly";
    const CharacterCurrency again = *SaveDataManager::GetSaveGameData().currency;
    EXPECT_EQ(again.Money, stores.Money);
    EXPECT_EQ(again.Oil, stores.Oil);
    EXPECT_EQ(again.GemsIndex, stores.GemsIndex);
    EXPECT_EQ(again.IndexPickOpen, stores.IndexPickOpen);
}

// Drains every pump of the island through its level state.
void FinishIsland() {
    LevelController* level = engine::FindObjectOfType<LevelController>();
    ASSERT_NE(level, nullptr);
    // The pumps are changed by way of save data: the level's state is taken out, each oil entry is
    // overwritten, and the whole is loaded back. The rest of the state returns as it was.
    LevelData state = LevelLoader::GetDataFromLevelToSave(*level);
    for (auto& floor : state.Grounds)
        for (auto& oil : floor.Oils) oil = {true, 0.0f};
    LevelLoader::LoadDataToLevel(*level, state);
}

TEST_F(ShippedRun, LoaderPicksIslandOneFreshAndTheSavedIslandAfterwards) {
    EXPECT_EQ(StartGame(), 1) << "a fresh data folder starts on island 1";
    // Ends the island without playing it, so that the next start has to pick a later one.
    GameController::OnLevelEnd();
    QuitAndRestart();
    const int next = StartGame();
    EXPECT_GT(next, 1);
    QuitAndRestart();
    // Compared with the number from the previous start and not a fixed one, so the test does not
    // depend on which island follows.
    EXPECT_EQ(StartGame(), next) << "starting again resumes the saved island";
}

// Walks the character with the joystick, first along z and then along x, until `arrived` holds.
bool WalkTo(engine::Vector3 target, const std::function<bool()>& arrived, const std::function<void(int)>& step) {
    auto& input = engine::InputSystem::Get();
    for (int axis : {2, 0}) {
        // At most 600 frames for each axis, so a blocked character fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 600 && !arrived(); ++frame) {
            const engine::Vector3 at = PlayerController::Position();
            const float gap = axis == 2 ? target.z - at.z : target.x - at.x;
            // Close enough on this axis. With the target at z 5 and the character at 3, the gap of
            // 2 gives a push of 1; at 4.9 the gap is 0.1 and the loop moves on to x. Without the
            // margin, full pushes could swing back and forth around the target.
            if (std::abs(gap) < 0.2f) break;
            const float push = gap > 0 ? 1.0f : -1.0f;
            // The stick's vertical axis moves the character along z, the horizontal one along x.
            input.SetScriptedJoystick({true, axis == 2 ? engine::Vector2{0, push} : engine::Vector2{push, 0}});
            step(1);
        }
    }
    // Lets go of the stick and steps once, so the release is taken in before the caller goes on.
    input.SetScriptedJoystick({});
    step(1);
    return arrived();
}

// Taps the middle of a UI element the way a finger would.
void TapOn(engine::RectTransform* rect, const std::function<void(int)>& step) {
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    auto& input = engine::InputSystem::Get();
    // Press and release go into separate steps, so the interface sees the finger down for a frame
    // before it lifts.
    input.Queue(engine::InputEvent::PointerDown(middle));
    step(1);
    input.Queue(engine::InputEvent::PointerUp(middle));
    step(1);
}

// The player leaves a finished island, the phone locks while the ship sails off, and the game is
// started again: the island comes back with the character on the dock, standing on the ground.
TEST_F(ShippedRun, QuitDuringTheDepartureStartsAgainOnTheDock) {
    ASSERT_EQ(StartGame(), 1);
    Step(30);
    // Drained pumps complete the island; the steps after it give the game time to notice and show
    // the completion screen.
    FinishIsland();
    Step(30);
    ASSERT_TRUE(LevelComplite::IsShown());
    auto step = [this](int n) { Step(n); };
    StartNewLevel* dock = engine::FindObjectOfType<StartNewLevel>(true);
    NextLevelTrigger* pier = engine::FindObjectOfType<NextLevelTrigger>();
    ASSERT_TRUE(dock && pier);
    const engine::Vector3 dockAt = pier->transform()->position();
    // Arrival is judged by the departure panel being visible, not by distance, so the walk stops
    // as soon as the dock reacts.
    ASSERT_TRUE(demo_run_test::WalkTo(dockAt, [&] { return dock->currentPanel && dock->currentPanel->gameObject()->activeInHierarchy(); }, step))
        << "the dock offered no departure";
    ASSERT_FALSE(dock->isBuy) << "the drained island sails for free";
    RunFor(1.0f);  // the panel's show animation
    engine::Button* sail = nullptr;
    for (auto* button : dock->currentPanel->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name() == "Sail") sail = button;
    ASSERT_NE(sail, nullptr);
    // Remembered before the tap, since this is where the restarted game should put the character
    // back.
    const engine::Vector3 boarded = PlayerController::Position();
    TapOn(sail->GetComponent<engine::RectTransform>(), step);
    ASSERT_TRUE(pier->isAnimation) << "the tap chose the departure";
    // Long enough for the ship to be well off the island and short enough that the next one has
    // not loaded; the checks below confirm both sides.
    RunFor(7.0f);
    ASSERT_EQ(log.Count("CURRENT INDEX"), 0) << "the ship is still sailing";
    ASSERT_LT(PlayerController::Position().z, -12.0f) << "the character sits on the ship, off the island";
    ASSERT_TRUE(pier->ship);
    EXPECT_TRUE(PlayerController::Object()->transform()->IsChildOf(pier->ship->transform()))
        << "the ship sailed without the character";
    EXPECT_LT(PlayerController::Position().x, pier->transform()->position().x - 10) << "the character stayed by the pier";

    // Focus is lost in the middle of the crossing, and the game is then closed without the ship
    // ever arriving.
    world->SendApplicationFocus(false);
    QuitAndRestart();
    ASSERT_EQ(StartGame(), 1) << "the island was not left";
    // Gives the character time to fall if there is no ground under it, which the height check
    // below would then show.
    RunFor(3.0f);
    const engine::Vector3 at = PlayerController::Position();
    EXPECT_LT(engine::Vector3::Distance(at, boarded), 1.0f) << "starts where the departure began";
    EXPECT_GT(at.y, -0.5f) << "stands on the island, not in the sea";
}

// Standing still on the first island, the character plays its idle variants one after another,
// never the same one twice in a row and one at a time; a push on the stick ends the variant at once.
TEST_F(ShippedRun, IdleVariantsFollowOneAnotherUntilTheCharacterMoves) {
    ASSERT_EQ(StartGame(), 1);
    ASSERT_TRUE(ABSettings::IsIdleCharacter());
    auto* animator = PlayerController::Instance()->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    const char* variants[] = {"1_Idle", "2_Idle", "3_Idle"};
    // Gives the index of the running variant, -1 when none runs and -2 when more than one does.
    auto playing = [&] {
        int on = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (animator->GetBool(variants[i])) on = i, ++count;
        return count > 1 ? -2 : on;
    };
    std::vector<int> played;  // each variant as it starts
    int last = -1;
    // 2400 steps without any input, enough for the variants to follow each other several times.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Step(1);
        const int now = playing();
        ASSERT_NE(now, -2) << "two variants at once";
        // Counts a start, not each frame: the readings 0, 0, -1, 1, 1 record 0 and 1. A variant
        // that ends and starts again, as in 0, -1, 0, is recorded twice, and the loop below
        // catches it.
        if (now >= 0 && now != last) played.push_back(now);
        last = now;
    }
    ASSERT_GE(played.size(), 6u) << "variants keep coming while the character stands";
    EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 3u);
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "start " << i;
    // A push on the stick: the running variant ends in the same step.
    for (int frame = 0; frame < 600 && playing() < 0; ++frame) Step(1);
    ASSERT_GE(playing(), 0);
    engine::InputSystem::Get().SetScriptedJoystick({true, {1, 0}});
    Step(2);
    EXPECT_EQ(playing(), -1);
    // The input system is reached through a global accessor, so the push is released and not left
    // held.
    engine::InputSystem::Get().SetScriptedJoystick({});
}

TEST_F(ShippedRun, CameraSeesTheCharacterOnTheBaseAndInTheMineAfterTheRide) {
    // Starts the demo without PlayDemo, because the test has to stop at the moment of arrival and
    // look through the camera there.
    StartDemo();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(GameController::GameType(), GameType::Base);
    EXPECT_TRUE(CameraSeesTheCharacter(false)) << "on the base";
    // Being in the mine is not enough: the lift must have let the character go and the camera must
    // have finished its sweep, or the view would be judged halfway through.
    auto arrived = [] {
        const CameraFollow* camera = CameraFollow::Instance();
        return GameController::GameType() == GameType::Mine && !PlayerController::LiftMovement() && camera && !camera->IsSweeping();
    };
    for (int frame = 0; frame < 600 && !arrived(); ++frame) PlayFrame();
    ASSERT_TRUE(arrived()) << "the demo never rode down into the mine";
    Step(2);
    EXPECT_LT(PlayerController::Position().y, -3.5f);
    EXPECT_TRUE(CameraSeesTheCharacter(true)) << "in the mine";
}

// The start panel goes at the player's first move, whichever hand it is; a first drag on the joystick
// already walks, since the panel lets presses through.
TEST_F(ShippedRun, FirstMoveHidesTheStartPanel) {
    enum class Move { Key, Tap, JoystickDrag };
    // Each kind of move gets its own start of the game, with QuitAndRestart at the end of the
    // loop, because the panel can be dismissed only once per start.
    for (const Move move : {Move::Key, Move::Tap, Move::JoystickDrag}) {
        SCOPED_TRACE(move == Move::Key ? "key" : move == Move::Tap ? "tap" : "joystick drag");
        ASSERT_EQ(StartGame(), 1);
        auto* panel = engine::FindObjectOfType<StartPanel>(true);
        ASSERT_NE(panel, nullptr);
        auto* stick = engine::FindObjectOfType<engine::Joystick>();
        ASSERT_NE(stick, nullptr);
        // A second without input shows that the panel does not go away by itself.
        RunFor(1.0f);
        ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << "it waits for the player";
        const engine::Vector3 from = PlayerController::Position();
        auto& input = engine::InputSystem::Get();
        const auto corners = stick->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        switch (move) {
            case Move::Key: input.Queue(engine::InputEvent::KeyDown(engine::KeyCode::W)); break;
            case Move::Tap: input.Queue(engine::InputEvent::PointerDown({540, 1600})); break;
            case Move::JoystickDrag: input.Queue(engine::InputEvent::PointerDown(middle)); break;
        }
        // The press is processed in a step of its own before the drag moves or the release
        // follows.
        Step(1);
        if (move == Move::JoystickDrag) {
            // Drags upwards by 15 more units each step, up to 150 from the middle of the stick.
            for (int i = 1; i <= 10; ++i) {
                input.Queue(engine::InputEvent::PointerMove(middle + engine::Vector2{0, 15.0f * i}));
                Step(1);
            }
            // The finger stays down, so the character keeps walking before the distance is
            // measured.
            RunFor(0.5f);
            EXPECT_GT(engine::Vector3::Distance(PlayerController::Position(), from), 0.5f) << "the first drag walks";
            input.Queue(engine::InputEvent::PointerUp(middle));
        } else {
            // The release matches the press: the same key, or the pointer at the same spot.
            input.Queue(move == Move::Key ? engine::InputEvent::KeyUp(engine::KeyCode::W)
                                          : engine::InputEvent::PointerUp({540, 1600}));
        }
        // Leaves time for the panel to disappear before it is checked.
        RunFor(1.0f);
        EXPECT_FALSE(panel->gameObject()->activeInHierarchy()) << "\"Tap to play\" and its dimming are gone";
        QuitAndRestart();
    }
}

}  // namespace demo_run_test
