/*
 * Checks that vibration pulses, the vibration button and the click of a disabled buy button obey
 * their switches. Pulses pass two gates, the static Haptics::Enable and the flag
 * isVibrationEnabled, and the tests read them back from the LocalHaptics service. The button tests
 * follow one choice through Haptics::Enable, the stored "vibration" value and what is shown on
 * screen. The last test installs a null audio device and counts the playbacks it records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/HapticsService.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameCoreFixture.h"
#include "shell/DefaultButtonDisableSound.h"
#include "shell/Haptics.h"
#include "shell/UISounds.h"
#include "shell/VibrationButton.h"

namespace shell_test {

// Haptics::Enable is static and outlives a test, so it is cleared on both sides of each one;
// otherwise a test that leaves it on would change the next.
class HapticsFixture : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        Haptics::Enable = false;
    }
    void TearDown() override {
        Haptics::Enable = false;
        GameCoreFixture::TearDown();
    }
    // The cast to a reference throws std::bad_cast when the current service is not a LocalHaptics,
    // so a wrong service fails the test at once.
    engine::LocalHaptics& pulses() { return dynamic_cast<engine::LocalHaptics&>(engine::HapticsService::Current()); }
};

TEST_F(HapticsFixture, HapticsPulsesOnlyWithSwitchAndFlag) {
    struct Case {
        bool enable, flag, medium;
        std::vector<engine::HapticKind> expected;
    };
    using K = engine::HapticKind;
    // Only the rows with both enable and flag set expect pulses: a Vibrate first, then a light or
    // medium impact depending on the call.
    const std::vector<Case> cases = {
        {false, false, false, {}},
        {true, false, false, {}},
        {false, true, false, {}},
        {true, true, false, {K::Vibrate, K::ImpactLight}},
        {false, true, true, {}},
        {true, false, true, {}},
        {true, true, true, {K::Vibrate, K::ImpactMedium}},
    };
    for (const Case& c : cases) {
        // The service keeps pulses between rows; without this the row after {true, true, false}
        // would still see that row's two pulses.
        pulses().Clear();
        Haptics::Enable = c.enable;
        flags->isVibrationEnabled = c.flag;
        c.medium ? Haptics::VibrateHapticMedium() : Haptics::VibrateHaptic();
        std::vector<K> got;
        for (const auto& p : pulses().pulses()) got.push_back(p.kind);
        EXPECT_EQ(got, c.expected) << "enable " << c.enable << " flag " << c.flag << " medium " << c.medium;
        if (!got.empty()) {
            EXPECT_EQ(pulses().pulses()[0].milliseconds, 5);
        }
    }
}

TEST_F(HapticsFixture, HapticsVibrationButtonKeepsTheChoice) {
    auto* holder = Make("VibrationHolder");
    auto* o = Make("VibrationButton");
    o->transform()->SetParent(holder->transform());
    // The object stays inactive until shadow is assigned, so nothing that runs on activation finds
    // the field unset.
    o->SetActive(false);
    auto* button = o->AddComponent<VibrationButton>();
    button->shadow = o->AddComponent<engine::Image>();
    o->SetActive(true);

    // First start: off, and written as 0.
    Haptics::Enable = true;
    button->InitPanel();
    // Enable was true before InitPanel, so false here proves that the set-up assigned it.
    EXPECT_FALSE(Haptics::Enable);
    // The default of -1 is neither stored value, so a key that was never written cannot pass for
    // 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibration", -1), 0);
    Step(1);
    button->OnClickButton();
    EXPECT_TRUE(Haptics::Enable);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibration", -1), 1);
    RunFor(0.4f);
    EXPECT_EQ(button->shadow->color, engine::Color::clear());
    button->OnClickButton();
    EXPECT_FALSE(Haptics::Enable);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibration", -1), 0);
    RunFor(0.4f);
    EXPECT_EQ(button->shadow->color, button->onDisableVibration);
    // An existing choice is not overwritten by the set-up.
    engine::PlayerPrefs::SetInt("vibration", 1);
    button->InitPanel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibration", -1), 1);
}

TEST_F(HapticsFixture, HapticsVibrationButtonHiddenWithTheFlagOff) {
    // The stored 1 asks for vibration, so this shows that the flag wins over a saved choice.
    flags->isVibrationEnabled = false;
    engine::PlayerPrefs::SetInt("vibration", 1);
    auto* holder = Make("VibrationHolder");
    auto* o = Make("VibrationButton");
    o->transform()->SetParent(holder->transform());
    o->AddComponent<VibrationButton>();
    Step(1);
    // The parent is hidden, not just the button, so whatever else sits in the holder goes with it.
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(Haptics::Enable);
}

TEST_F(HapticsFixture, HapticsDisabledButtonClickOnlyOnReleaseOverIt) {
    engine::Audio::SetDevice(std::make_unique<engine::NullAudioDevice>());
    auto clip = engine::AudioClip::Create("disabled", 100, 1, 1000);
    auto* sounds = Make("UiSounds");
    sounds->SetActive(false);
    auto* ui = sounds->AddComponent<UISounds>();
    ui->clickDisableBuyButton = clip.get();
    // The flag has to be on before the manager is activated, because a manager started with sound
    // off plays nothing.
    flags->isSound = true;
    sounds->SetActive(true);
    auto* o = Make("BuyButton");
    auto* button = o->AddComponent<engine::Button>();
    auto* click = o->AddComponent<DefaultButtonDisableSound>();
    Step(1);
    engine::PointerEventData e;
    auto& played = engine::Audio::NullDevice()->played;

    // Usable button: nothing.
    click->OnPointerEnter(e);
    click->OnPointerUp(e);
    EXPECT_TRUE(played.empty());
    // Pressed, left and released elsewhere: nothing; released over it: once.
    button->interactable = false;
    // The pointer still counts as over the button from the enter above, so the exit is what
    // silences the next release.
    click->OnPointerExit(e);
    click->OnPointerUp(e);
    EXPECT_TRUE(played.empty());
    click->OnPointerEnter(e);
    click->OnPointerUp(e);
    EXPECT_EQ(played.size(), 1u);
    // The reference played points into the device being replaced here, so it must not be read
    // after this line.
    engine::Audio::SetDevice(nullptr);
}

}  // namespace shell_test
