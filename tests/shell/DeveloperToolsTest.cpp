/*
 * Exercises the developer menu, the level tallies sent to analytics, the camera panel, the
 * screenshot key and the cached text styles. Menu tests build a panel with MakeMenu and call its
 * entries directly, or reach them by title and label through the engine's developer menu once
 * InitPanel has registered them. Effects are read from the static inventory stores, the save data,
 * the raised events and the SDK history. Because those stores are shared by the whole process, the
 * fixture resets the ones it changes after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/DevMenu.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/CameraFollow.h"
#include "game/Constants.h"
#include "game/GameCoreFixture.h"
#include "game/InventoryController.h"
#include "game/MinerGround.h"
#include "game/NextLevelTrigger.h"
#include "game/SaveDataManager.h"
#include "game/TeleportPanel.h"
#include "shell/DataForAnalytics.h"
#include "shell/DebugCamera.h"
#include "shell/DebugController.h"
#include "shell/DebugMenuController.h"
#include "shell/GUIStyleDTO.h"
#include "shell/ScreenShot.h"
#include "shell/ShowCohortDebugMenuButton.h"

namespace shell_test {

class DeveloperTools : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        // A static count for the whole run, which sending the tallies does not reset, so each test
        // has to start it at zero.
        DataForAnalytics::CountUseHomeStone = 0;
        InventoryController::BuildStores();
        game = Make("Game")->AddComponent<GameController>();
    }
    void TearDown() override {
        DataForAnalytics::CountUseHomeStone = 0;
        // Boosters opened by one test would otherwise still be open in the next.
        InventoryController::TeleportStone.SetValue(false);
        InventoryController::OpenPower.SetValue(false);
        InventoryController::OpenSpeed.SetValue(false);
        InventoryController::PowerBonus.SetValue(0);
        InventoryController::SpeedBonus.SetValue(0);
        GameCoreFixture::TearDown();
    }
    // Looks for a whole entry, so the number at the end of the event name has to match exactly.
    bool Sent(const std::string& event) {
        const auto& h = sdk()->history();
        return std::find(h.begin(), h.end(), "CustomEvent " + event) != h.end();
    }
    // A menu panel with its toggle and three-entry booster drop-down, under a hidden developer menu.
    DebugController* MakeMenu() {
        auto* root = Make("Debug");
        // Kept inactive while the parts are attached; the tests decide through InitPanel or
        // OnOpenDebugMenu when it shows.
        root->SetActive(false);
        auto* controller = root->AddComponent<DebugController>();
        auto* openButton = Make("Open");
        openButton->transform()->SetParent(root->transform());
        controller->button = openButton;
        auto* panelObject = Make("Menu");
        panelObject->transform()->SetParent(root->transform());
        // Each call overwrites this member, so after a second MakeMenu it points to the newer
        // menu.
        menu = panelObject->AddComponent<DebugMenuController>();
        menu->groundCollider = panelObject->AddComponent<engine::Toggle>();
        menu->groundCollider->isOn = true;
        menu->boosterSelector = panelObject->AddComponent<engine::Dropdown>();
        // The position in this list is what the booster entry acts on: 0 is power, 1 is speed, 2
        // is the home stone.
        menu->boosterSelector->options = {{"Power", nullptr}, {"Speed", nullptr}, {"Home stone", nullptr}};
        controller->panel = panelObject;
        return controller;
    }
    void Press(const std::string& title, const std::string& label) {
        const auto control = engine::DevMenu::Find(title, label);
        // These checks stop a wrong label, or an entry with no press action, before the call. They
        // leave only this helper, not the calling test.
        ASSERT_TRUE(control) << label;
        ASSERT_TRUE(control->press) << label;
        control->press();
    }

    GameController* game = nullptr;
    DebugMenuController* menu = nullptr;
};

TEST_F(DeveloperTools, TalliesSurviveARestartAndTheDepartureReportsAndResetsThem) {
    DataForAnalytics::Add(Constants::OilPerLevel, 10);
    // Closing and reopening the store on the same folder stands for a restart. The 10 written
    // before and the 5 added after must add up to 15.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(data.path());
    DataForAnalytics::Add(Constants::OilPerLevel, 5);
    DataForAnalytics::Add(Constants::MoneyPerLevel, 250);
    DataForAnalytics::Add(Constants::GemsPerLevel, 3);
    EXPECT_FLOAT_EQ(DataForAnalytics::OilPerLevel(), 15);
    TeleportPanel::TeleportHome();
    TeleportPanel::TeleportHome();

    // Sends the four numbers and then zeroes oil, money and gems. The home-stone count goes on, so
    // one more teleport later reports 3, not 1.
    NextLevelTrigger::SendTallies();
    EXPECT_TRUE(Sent("take_oil_per_level15"));
    EXPECT_TRUE(Sent("take_money_per_level250"));
    EXPECT_TRUE(Sent("take_gems_per_level3"));
    EXPECT_TRUE(Sent("use_homestone_per_level2"));
    EXPECT_FLOAT_EQ(DataForAnalytics::OilPerLevel(), 0);
    EXPECT_FLOAT_EQ(DataForAnalytics::MoneyPerLevel(), 0);
    EXPECT_FLOAT_EQ(DataForAnalytics::GemsPerLevel(), 0);

    // The home-stone count is for the run, not the island.
    TeleportPanel::TeleportHome();
    NextLevelTrigger::SendTallies();
    EXPECT_TRUE(Sent("use_homestone_per_level3"));
    // An empty tally is still reported, as 0.
    EXPECT_TRUE(Sent("take_oil_per_level0"));
}

TEST_F(DeveloperTools, LevelMoneyAndGemEntries) {
    // Made before the pick level changes, because PickLevel passes the new damage on to a detector
    // already in the scene.
    auto* detector = Make("Pick")->AddComponent<GroundDetector>();
    DebugController* controller = MakeMenu();
    (void)controller;
    int oilNotices = 0;
    InventoryController::Oil.SubscripeChanges(menu, [&](const std::vector<double>&) { ++oilNotices; });
    // Subscribing may itself call the handler, so the count starts again here and covers only the
    // menu's own change.
    oilNotices = 0;

    menu->PickLevel(2);
    EXPECT_EQ(GameController::GamePickLevel, 2);
    EXPECT_DOUBLE_EQ(detector->damage, GameSettings::GetPick(2).ProductionUpgrade);
    menu->BalonLevel(1);
    EXPECT_EQ(GameController::GameBalonLevel, 1);
    EXPECT_DOUBLE_EQ(InventoryController::maxOilTankValue, GameSettings::GetBalon(1).ProductionUpgrade);
    // Only the tank's limit changed, but the oil listeners are still told, once.
    EXPECT_EQ(oilNotices, 1);

    InventoryController::Money.SetValue(100);
    menu->AddMoney(1500);
    EXPECT_DOUBLE_EQ(InventoryController::Money.Value(), 1600);

    // Seven kinds, of which AddGems raises the first six by 25: 1 becomes 26, each 0 becomes 25
    // and the seventh stays at 4.
    InventoryController::Gems.SetValue({1, 0, 0, 0, 0, 0, 4});
    int gemNotices = 0;
    InventoryController::Gems.SubscripeChanges(menu, [&](const std::vector<int>&) { ++gemNotices; });
    gemNotices = 0;
    menu->AddGems();
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{26, 25, 25, 25, 25, 25, 4}));
    // One notice for the whole list, not one for each kind.
    EXPECT_EQ(gemNotices, 1);
    InventoryController::Gems.SetValue({2});  // fewer kinds than six: only those
    menu->AddGems();
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{27}));
}

TEST_F(DeveloperTools, BoosterEntryFollowsTheDropDown) {
    MakeMenu();
    struct Case {
        int choice;
        bool power, speed, stone;
    };
    for (const Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
        InventoryController::OpenPower.SetValue(false);
        InventoryController::OpenSpeed.SetValue(false);
        InventoryController::TeleportStone.SetValue(false);
        // Both bonuses start at 3, so the chosen one must read 4 and the other must stay at 3. The
        // home stone has no such count; choosing it leaves both at 3.
        InventoryController::PowerBonus.SetValue(3);
        InventoryController::SpeedBonus.SetValue(3);
        menu->boosterSelector->SetValue(c.choice);
        menu->OnClickAddBooster();
        EXPECT_EQ(InventoryController::OpenPower.Value(), c.power) << c.choice;
        EXPECT_EQ(InventoryController::PowerBonus.Value(), c.power ? 4 : 3) << c.choice;
        EXPECT_EQ(InventoryController::OpenSpeed.Value(), c.speed) << c.choice;
        EXPECT_EQ(InventoryController::SpeedBonus.Value(), c.speed ? 4 : 3) << c.choice;
        EXPECT_EQ(InventoryController::TeleportStone.Value(), c.stone) << c.choice;
    }
    menu->boosterSelector = nullptr;
    menu->OnClickAddBooster();
    EXPECT_TRUE(log.Contains("no booster drop-down"));
}

TEST_F(DeveloperTools, GroundSwitchAndSkipEndTheirWork) {
    MakeMenu();
    std::vector<bool> raised;
    EventManager::GroundColliderActive.AddListener([&](bool on) { raised.push_back(on); });
    // Raises the event with the toggle's present state and does not flip it: true now, then false
    // after the toggle is set off.
    menu->ChangeGroundCollider();
    menu->groundCollider->SetIsOn(false);
    menu->ChangeGroundCollider();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));

    // Copied before the skip, since the save data itself is changed by it.
    const int index = SaveDataManager::GetSaveGameData().indexLevel;
    menu->SkipLevel();
    EXPECT_GT(SaveDataManager::GetSaveGameData().indexLevel, index);
    EXPECT_TRUE(log.Contains("CURRENT INDEX"));
}

TEST_F(DeveloperTools, ClearPrefsReloadsTheFirstIslandWithAFreshSave) {
    // Holds the scene file and is removed with this object, so it has to live until the reload has
    // been checked.
    testing_support::TempFolder content;
    engine::AssetDatabase::SetContentRoot(content.path());
    std::filesystem::create_directories(content.path() / "scenes");
    std::ofstream(content.path() / "scenes/first.json") << R"({"objects": [{"id": 1, "name": "FirstIsland"}]})";
    engine::SceneManager::ClearRegistry();
    // Index 1 is the scene that ClearPrefs loads; the registry is emptied first so that this is
    // the only entry.
    engine::SceneManager::RegisterScene(1, "scenes/first.json");
    SaveData record;
    // Any index other than 0 will do: it has to differ from the fresh save expected at the end.
    record.indexLevel = 4;
    SaveDataManager::SetNewGameData(record);
    SaveDataManager::SetNewLevelData(LevelData{});
    MakeMenu();

    menu->ClearPrefs();
    EXPECT_TRUE(GameController::IsClearPrefs);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveDataManager::kGameKey));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveDataManager::kLevelKey));
    // The running game still holds the old progress. If this call wrote it, the keys just removed
    // would be back and the reset undone.
    game->Save();  // the save loop skips while the reset is under way
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveDataManager::kGameKey));
    // Gives the reload its frames before the active scene is looked at.
    Step(2);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_NE(engine::GameObject::Find("FirstIsland"), nullptr);
    EXPECT_EQ(SaveDataManager::GetSaveGameData().indexLevel, 0);
}

TEST_F(DeveloperTools, MenuOpenButtonStaysAvailableOnceOpened) {
    DebugController* controller = MakeMenu();
    // With no earlier opening on record, the menu, its open button and their holder are all
    // hidden.
    controller->InitPanel();
    EXPECT_FALSE(controller->panel->activeSelf());
    EXPECT_FALSE(controller->button->activeSelf());
    EXPECT_FALSE(controller->gameObject()->activeSelf());

    controller->OnOpenDebugMenu();
    EXPECT_TRUE(controller->gameObject()->activeSelf());
    EXPECT_TRUE(controller->panel->activeSelf());
    // Drops the copy in memory, so the flag read next must come from the store.
    SaveDataManager::ResetCache();
    EXPECT_TRUE(SaveDataManager::GetSaveGameData().isOpenDebug) << "written at once";

    // A later start: the button shows (and its holder), the menu itself stays closed.
    DebugController* later = MakeMenu();
    // The stored flag is now set, so the same call that hid the button before leaves it showing.
    later->InitPanel();
    EXPECT_TRUE(later->gameObject()->activeSelf());
    EXPECT_TRUE(later->button->activeSelf());
    EXPECT_FALSE(later->panel->activeSelf());
}

TEST_F(DeveloperTools, DeveloperGuiPanelDrivesTheMenuAndGoesWithIt) {
    DebugController* controller = MakeMenu();
    // Registers the entries in the developer menu, so it has to come before the first Press.
    controller->InitPanel();
    // Two kinds only, so both become 25 and no further kinds are added.
    InventoryController::Gems.SetValue({0, 0});
    Press(DebugController::kDevPanelTitle, "Add gems");
    EXPECT_EQ(InventoryController::Gems.Value(), (std::vector<int>{25, 25}));

    std::vector<bool> raised;
    EventManager::GroundColliderActive.AddListener([&](bool on) { raised.push_back(on); });
    const auto ground = engine::DevMenu::Find(DebugController::kDevPanelTitle, "Ground colliders");
    ASSERT_TRUE(ground);
    EXPECT_TRUE(ground->isOn());
    // One call does both steps: it moves the panel's toggle and raises the event, with no separate
    // ChangeGroundCollider.
    ground->setOn(false);
    EXPECT_FALSE(menu->groundCollider->isOn);
    EXPECT_EQ(raised, (std::vector<bool>{false}));

    const auto booster = engine::DevMenu::Find(DebugController::kDevPanelTitle, "Booster");
    ASSERT_TRUE(booster);
    // The choices are the texts of the panel's own drop-down, in the same order, so an index means
    // the same in both.
    EXPECT_EQ(booster->options, (std::vector<std::string>{"Power", "Speed", "Home stone"}));
    // Choosing only selects; the home stone is given when the button is pressed.
    booster->choose(2);
    Press(DebugController::kDevPanelTitle, "Add booster");
    EXPECT_TRUE(InventoryController::TeleportStone.Value());

    Press(DebugController::kDevPanelTitle, "Open menu");
    EXPECT_TRUE(controller->panel->activeSelf());

    // The entries act on this menu, so they must be gone as soon as it is destroyed, without
    // waiting for a frame.
    engine::Object::DestroyImmediate(controller->gameObject());
    EXPECT_FALSE(engine::DevMenu::Find(DebugController::kDevPanelTitle, "Add gems"));
}

TEST_F(DeveloperTools, CameraPanelTunesTheFollowCamera) {
    auto* camera = Make("Camera")->AddComponent<CameraFollow>();
    camera->distance = 12;
    camera->angleOffset = 35;
    camera->offset = {0, 1, 0};
    auto* o = Make("CameraPanel");
    auto* panel = o->AddComponent<DebugCamera>();
    panel->camera = camera;
    panel->cameraOffset = {0, 4, -2};
    panel->sliderAngle = Make("Angle")->AddComponent<engine::Slider>();
    // The upper limits are raised before InitPanel, so that the camera's 35 and 12 fit into the
    // sliders' ranges.
    panel->sliderAngle->maxValue = 90;
    panel->sliderDistance = Make("Distance")->AddComponent<engine::Slider>();
    panel->sliderDistance->maxValue = 50;
    panel->volumeAngle = Make("AngleText")->AddComponent<engine::Text>();
    panel->volumeDistance = Make("DistanceText")->AddComponent<engine::Text>();

    // Copies the camera's values into the sliders and texts. OnChangeSlider goes the other way,
    // from the sliders to the camera.
    panel->InitPanel();
    EXPECT_FLOAT_EQ(panel->sliderAngle->value, 35);
    EXPECT_FLOAT_EQ(panel->sliderDistance->value, 12);
    EXPECT_EQ(panel->volumeAngle->text, "35");
    EXPECT_EQ(panel->volumeDistance->text, "12");

    // Set without notice, so the explicit OnChangeSlider call below is what carries the values
    // over.
    panel->sliderAngle->SetValueWithoutNotify(20);
    panel->sliderDistance->SetValueWithoutNotify(7.5f);
    panel->OnChangeSlider();
    EXPECT_FLOAT_EQ(camera->angleOffset, 20);
    EXPECT_FLOAT_EQ(camera->distance, 7.5f);
    EXPECT_EQ(panel->volumeDistance->text, "7.5");
    // Taken when the panel was set up: it still holds 12 while the camera is already at 7.5.
    EXPECT_FLOAT_EQ(panel->defaultSettings->Distance, 12) << "the scene's values are kept";

    // Swaps the camera's offset for the panel's own; DisableSettings puts the scene's offset back.
    panel->EnableSettings();
    EXPECT_EQ(camera->offset, (engine::Vector3{0, 4, -2}));
    panel->DisableSettings();
    EXPECT_EQ(camera->offset, (engine::Vector3{0, 1, 0}));

    const auto distance = engine::DevMenu::Find(DebugCamera::kDevPanelTitle, "Distance");
    ASSERT_TRUE(distance);
    EXPECT_FLOAT_EQ(distance->max, 50);
    // The developer entry goes the whole way: the camera and the text on the panel both follow.
    distance->setValue(30);
    EXPECT_FLOAT_EQ(camera->distance, 30);
    EXPECT_EQ(panel->volumeDistance->text, "30");
}

TEST_F(DeveloperTools, SpaceKeyWritesAnEnlargedScreenshot) {
    engine::Screen::SetSize(40, 30);
    auto* shot = Make("Shot")->AddComponent<ScreenShot>();
    shot->multiply = 2;
    // One frame for the component to start before the key press is queued; the press is then seen
    // in the next frame.
    Step(1);
    engine::InputSystem::Get().Queue(engine::InputEvent::KeyDown(engine::KeyCode::Space));
    Step(1);
    EXPECT_EQ(shot->i, 1);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        const std::string name = entry.path().filename().string();
        // The folder is also the test's data folder, so files other than the pictures are passed
        // over.
        if (name.rfind("screenshot", 0) != 0 || entry.path().extension() != ".png") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first argument matter: without them the line declares a
        // function instead of a vector.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Texture2D image;
        ASSERT_TRUE(engine::Texture2D::LoadImage(image, bytes));
        // 40 x 30 with a factor of 2 gives 80 x 60.
        EXPECT_EQ(image.width(), 80);
        EXPECT_EQ(image.height(), 60);
    }
    EXPECT_EQ(files, 1);

    engine::Screen::SetSize(5000, 4);
    // Factor 3 would make the picture 15000 wide and factor 2 still 10000. Neither fits, so 1 is
    // used and the change is logged.
    shot->multiply = 3;  // wider than a texture holds: the largest factor that fits
    EXPECT_FALSE(shot->Capture().empty());
    EXPECT_TRUE(log.Contains("size factor 3 used as 1"));
    // The number rises with each picture, whether it came from the key or from a direct call.
    EXPECT_EQ(shot->i, 2);
    // The screen size is shared by the whole process and has to go back for the tests that follow.
    engine::Screen::Reset();
}

TEST_F(DeveloperTools, CohortButtonOpensTheSdkMenu) {
    auto* o = Make("Cohort");
    auto* b = o->AddComponent<ShowCohortDebugMenuButton>();
    b->button = o->AddComponent<engine::Button>();
    // The click listener is attached when the component starts, so a frame must pass before the
    // click.
    Step(1);
    b->button->onClick.Invoke();
    const auto& h = sdk()->history();
    EXPECT_NE(std::find(h.begin(), h.end(), "ShowCohortDebugMenu"), h.end());
}

TEST(GUIStyles, BuiltOncePerKind) {
    struct Case {
        TypeGUIStyle type;
        int size;
    };
    for (const Case c : {Case{TypeGUIStyle::BoxHeader, 20}, Case{TypeGUIStyle::Button, 30}}) {
        const GUITextStyle& style = GUIStyleDTO::StyleWithType(c.type);
        EXPECT_EQ(style.fontSize, c.size);
        EXPECT_EQ(style.font, "Fonts/comic");
        EXPECT_EQ(style.normalTextColor, engine::Color::white());
        EXPECT_EQ(style.hoverTextColor, engine::Color::gray());
        // Compares addresses: the second request must return the same object, not an equal copy.
        EXPECT_EQ(&GUIStyleDTO::StyleWithType(c.type), &style);
    }
}

}  // namespace shell_test
