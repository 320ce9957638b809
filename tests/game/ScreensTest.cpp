// The island's screens: the fader, the start panel, the game screen and the settings badge.
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameCoreFixture.h"
#include "game/GamePanel.h"
#include "game/ScreenFader.h"
#include "game/SettingButtonViewer.h"
#include "game/StartPanel.h"

namespace game_test {

class Screens : public GameCoreFixture {};

// Every island opens out of an opaque white screen, whatever colour the scene gave the image.
TEST_F(Screens, FaderStartsOpaqueWhiteAndClearsAfterHalfASecond) {
    const engine::Color sceneColours[] = {{0.2f, 0.3f, 0.4f, 0.0f}, {1, 1, 1, 0.5f}, {0, 0, 0, 1}};
    for (const engine::Color& scene : sceneColours) {
        auto* o = Make("Fader");
        o->SetActive(false);
        auto* image = o->AddComponent<engine::Image>();
        image->color = scene;
        auto* fader = o->AddComponent<ScreenFader>();
        o->SetActive(true);
        fader->InitPanel();
        EXPECT_EQ(image->color, engine::Color::white()) << "alpha " << scene.a;
        RunFor(0.45f);
        EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "still covering";
        RunFor(1.2f);
        EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "cleared";
        engine::Object::DestroyImmediate(o);
    }
}

// The tap text grows to 1.05 in 0.25 s, then swings between 0.95 and 1.05 every 0.5 s; a tap starts
// the game at once and fades the panel out.
TEST_F(Screens, StartPanelPulsesUntilTapped) {
    auto* o = Make("Start");
    o->SetActive(false);
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* label = Make("Tap");
    label->AddComponent<engine::RectTransform>();
    label->transform()->SetParent(o->transform());
    auto* text = label->AddComponent<engine::Text>();
    auto* panel = o->AddComponent<StartPanel>();
    o->SetActive(true);
    const struct {
        float at;
        float scale;
    } samples[] = {{0.25f, 1.05f}, {0.75f, 0.95f}, {1.25f, 1.05f}, {1.75f, 0.95f}, {3.25f, 1.05f}};
    float clock = 0;
    const float dt = 1.0f / 60;
    for (const auto& s : samples) {
        Step(static_cast<int>((s.at - clock) / dt + 0.5f), dt);
        clock = s.at;
        EXPECT_NEAR(text->transform()->localScale().x, s.scale, 0.01f) << s.at;
    }
    int started = 0;
    EventManager::OnStartGame.AddListener([&] { ++started; });
    panel->OnClickHidePanel();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(o->activeSelf());
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(o->activeSelf());
}

// A second game screen in a scene removes itself; the joystick is the first one's.
TEST_F(Screens, SecondGamePanelRemovesItself) {
    auto* first = Make("GamePanel");
    first->SetActive(false);
    auto* screen = first->AddComponent<GamePanel>();
    screen->joystick = first->AddComponent<engine::Joystick>();
    first->SetActive(true);
    const engine::Ptr<engine::GameObject> second(Make("GamePanel 2"));
    second->AddComponent<GamePanel>();
    engine::InputSystem::Get().SetScriptedJoystick({true, {0.5f, -1}});
    Step(2);
    EXPECT_FALSE(second) << "removed at the end of its first frame";
    EXPECT_FLOAT_EQ(GamePanel::GetJoystickHorizontal(), 0.5f);
    EXPECT_FLOAT_EQ(GamePanel::GetJoystickVertical(), -1.0f);
    engine::InputSystem::Get().SetScriptedJoystick({});
}

// The settings badge shows while the community button is unseen ("WarningDiscord" not 1) and the
// warning flag is on.
TEST_F(Screens, SettingsBadgeFollowsTheSeenKeyAndTheFlag) {
    const struct {
        int key;  // -1: absent
        bool flag;
        bool shown;
    } cases[] = {{-1, true, true}, {0, true, true}, {2, true, true}, {1, true, false}, {-1, false, false}, {1, false, false}};
    for (const auto& c : cases) {
        if (c.key < 0)
            engine::PlayerPrefs::DeleteKey("WarningDiscord");
        else
            engine::PlayerPrefs::SetInt("WarningDiscord", c.key);
        ABSettings::SetIsWarningDiscord(c.flag);
        auto* button = Make("Settings");
        auto* viewer = button->AddComponent<SettingButtonViewer>();
        auto* badge = Make("Badge");
        badge->transform()->SetParent(button->transform());
        viewer->_warningImageInSetting = badge->AddComponent<engine::Image>();
        Step(1);
        EXPECT_EQ(badge->activeSelf(), c.shown) << "key " << c.key << ", flag " << c.flag;
        engine::Object::DestroyImmediate(button);
    }
}

}  // namespace game_test
