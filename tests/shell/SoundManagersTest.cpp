/*
 * Checks the gameplay, UI and world sound managers, and the buttons and game objects that trigger
 * them, against a device that records playbacks. A static call reaches the live manager, which
 * picks a clip and plays it on one of its child sources; the tests then read the device's record,
 * the child count or the source itself. The Make helpers build each manager inactive, fill in its
 * clips, and only then activate it and step a frame. The sound flag must have its value before
 * that first frame. IsListenSound and isBaseSound are static, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/OilPumpPanel.h"
#include "economy/OilPumpTrigger.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Joystick.h"
#include "game/GamePanel.h"
#include "game/PlayerController.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameCoreFixture.h"
#include "game/GroundCluster.h"
#include "game/InventoryController.h"
#include "game/LevelComplite.h"
#include "game/MinerGround.h"
#include "game/StickmanController.h"
#include "engine/ui/Button.h"
#include "shell/ButtonSounds.h"
#include "shell/CloseButtonClicker.h"
#include "shell/OkaySettingsButton.h"
#include "shell/GameplaySounds.h"
#include "shell/UISounds.h"
#include "shell/WorldSounds.h"

namespace shell_test {

// Sound managers over the recording audio device, with the sound flag on.
class SoundFixture : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        engine::Audio::SetDevice(std::make_unique<engine::NullAudioDevice>());
        SoundManager::IsListenSound = true;
        WorldSounds::isBaseSound = 0;
        flags->isSound = true;
    }
    void TearDown() override {
        // The game objects are torn down while the recording device is still installed, so sources
        // that stop on the way out still have the device they played on.
        GameCoreFixture::TearDown();
        engine::Audio::SetDevice(nullptr);
        SoundManager::IsListenSound = true;
        WorldSounds::isBaseSound = 0;
    }
    // A silent clip of `seconds` at 1000 Hz.
    engine::AudioClip* Clip(const std::string& name, float seconds = 1.0f) {
        // One frame per millisecond makes lengths easy to follow: 0.4 s gives 400 frames. The
        // vector owns the clips through unique_ptr, so the returned pointer stays valid when the
        // vector grows.
        clips.push_back(engine::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000));
        return clips.back().get();
    }
    engine::NullAudioDevice& device() { return *engine::Audio::NullDevice(); }
    // Counts playbacks by clip name, which is why each clip made by the helpers has a name of its
    // own.
    int Played(const std::string& clip) const {
        const auto& p = engine::Audio::NullDevice()->played;
        return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const auto& x) { return x.clip == clip; }));
    }
    // Searches from the newest playback backwards and returns null if the clip was never played.
    // The result points into the device's record, so use it before another sound is recorded.
    const engine::AudioPlayback* Last(const std::string& clip) const {
        const auto& p = engine::Audio::NullDevice()->played;
        for (auto it = p.rbegin(); it != p.rend(); ++it)
            if (it->clip == clip) return &*it;
        return nullptr;
    }
    // Each pooled or looping source is a child object of its manager, so the child count tells how
    // many sources were made.
    int Children(engine::Component* c) const { return static_cast<int>(c->transform()->childCount()); }

    GameplaySounds* MakeGameplay() {
        auto* o = Make("Sounds");
        // The clips and the delay have to be in place before the manager starts, hence the
        // inactive object.
        o->SetActive(false);
        auto* g = o->AddComponent<GameplaySounds>();
        g->stickmanStep = {Clip("step0"), Clip("step1"), Clip("step2")};
        g->hittingGround = {Clip("hit")};
        g->fallingGround = {Clip("fall")};
        g->gettingGems = Clip("gem");
        g->moneyTakeUp = Clip("money");
        // Repeated gem sounds are blocked for this long; the rate limit test times its calls
        // around it.
        g->delayGetGem = 0.5f;
        g->hittingChest = Clip("chest", 0.4f);
        o->SetActive(true);
        Step(1);
        return g;
    }
    UISounds* MakeUi() {
        auto* o = Make("UiSounds");
        o->SetActive(false);
        auto* u = o->AddComponent<UISounds>();
        u->levelComplete = Clip("complete");
        u->clickUseTeleport = Clip("teleport");
        u->clickDisableBuyButton = Clip("disabled");
        o->SetActive(true);
        Step(1);
        return u;
    }
    // With step false the object is active but no frame has been run for it yet.
    WorldSounds* MakeWorld(bool step = true) {
        auto* o = Make("WorldSounds");
        o->SetActive(false);
        auto* w = o->AddComponent<WorldSounds>();
        // Two clips, so that the choice by saved island can be told apart.
        w->environmentBase = {Clip("base0"), Clip("base1")};
        w->environmentMine = Clip("mine");
        w->liftEnter = Clip("lift");
        w->stairEnter = Clip("stairs");
        w->oilTakeUp = Clip("oil");
        w->swimBoard = Clip("boat");
        w->idleIncome = Clip("idle");
        w->enterTeleportToSecret = Clip("portal");
        o->SetActive(true);
        if (step) Step(1);
        return w;
    }

    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

TEST_F(SoundFixture, SoundPoolMadeAtStartAndSourcesComeBackAfterLengthOverPitch) {
    GameplaySounds* g = MakeGameplay();
    EXPECT_EQ(Children(g), 3);
    EXPECT_EQ(g->freeSources.size(), 3u);

    // 0.4 s clip at pitch 2 comes back after 0.2 s; at pitch 1 after 0.4 s.
    g->SetSound(g->hittingChest.get(), engine::Vector3{1, 2, 3}, 2.0f, 0.5f);
    g->SetSound(g->hittingChest.get(), std::nullopt, 1.0f, 1.0f);
    // Two of the three sources are now busy. Neither has been returned, because no time has
    // passed.
    EXPECT_EQ(g->freeSources.size(), 1u);
    ASSERT_EQ(Played("chest"), 2);
    EXPECT_FLOAT_EQ(device().played[0].pitch, 2.0f);
    EXPECT_FLOAT_EQ(device().played[0].volume, 0.5f);
    // 0.27 s lies past the 0.2 s of the fast playback and short of the 0.4 s of the normal one, so
    // exactly one source is back.
    RunFor(0.27f);
    EXPECT_EQ(g->freeSources.size(), 2u);
    // 0.47 s in total, so the slower playback has ended too.
    RunFor(0.2f);
    EXPECT_EQ(g->freeSources.size(), 3u);
    // A source waiting in the pool is switched off, not just silent.
    for (const auto& s : g->freeSources) EXPECT_FALSE(s->gameObject()->activeSelf());

    // No free source: the pool grows.
    for (int i = 0; i < 5; ++i) GameplaySounds::OnHittingChest();
    // The five sounds start in one frame: three take the free sources and two need new ones, which
    // gives 3 + 2 = 5 children.
    EXPECT_EQ(Children(g), 5);
    EXPECT_TRUE(g->freeSources.empty());
}

TEST_F(SoundFixture, SoundOffMakesNoPoolAndPlaysNothing) {
    // Must come before the managers are made, since they copy the flag into IsListenSound and
    // decide on their sources when they start.
    flags->isSound = false;
    GameplaySounds* g = MakeGameplay();
    UISounds* u = MakeUi();
    WorldSounds* w = MakeWorld();
    EXPECT_FALSE(SoundManager::IsListenSound);
    EXPECT_EQ(Children(g), 0);
    EXPECT_EQ(Children(u), 0);
    EXPECT_EQ(Children(w), 0);
    GameplaySounds::StickmanStep();
    GameplaySounds::OnHittingGround({});
    GameplaySounds::OnGettingGems();
    UISounds::OnLevelComplete();
    WorldSounds::LiftEnter();
    WorldSounds::OnEnterTeleport();
    WorldSounds::OnPlayerMine();
    // A few frames give sounds or fades that start late a chance to show up before the record is
    // checked.
    Step(5);
    EXPECT_TRUE(device().played.empty());
}

TEST_F(SoundFixture, SoundRateLimitPerSound) {
    MakeGameplay();
    // Not blocked: two hits in one frame play two sounds.
    GameplaySounds::OnHittingGround({});
    GameplaySounds::OnHittingGround({});
    EXPECT_EQ(Played("hit"), 2);
    // Blocked for 0.5 s: a burst plays once, and the block of one sound leaves the others alone.
    for (int i = 0; i < 10; ++i) GameplaySounds::OnGettingGems();
    GameplaySounds::OnMoneyTakeUp();
    EXPECT_EQ(Played("gem"), 1);
    EXPECT_EQ(Played("money"), 1);
    // 0.3 s is inside the 0.5 s block, so the next call is dropped. The second wait brings it to
    // 0.6 s, when a gem may sound again.
    RunFor(0.3f);
    GameplaySounds::OnGettingGems();
    EXPECT_EQ(Played("gem"), 1);
    RunFor(0.3f);
    GameplaySounds::OnGettingGems();
    // The call just before has renewed the block, so this one is dropped and the count rises by
    // one, not two.
    GameplaySounds::OnGettingGems();
    EXPECT_EQ(Played("gem"), 2);
    // The block runs on real time: a paused game does not hold it.
    engine::Time::SetTimeScale(0.0f);
    // Game time stands still for these 0.6 s, so the gem can only sound again if the block is
    // counted in real time.
    RunFor(0.6f);
    GameplaySounds::OnGettingGems();
    // The time scale is global, so it is put back before the check.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Played("gem"), 3);
}

TEST_F(SoundFixture, SoundClipChoiceAndRangesOfARandomisedSound) {
    GameplaySounds* g = MakeGameplay();
    // The first pair is the volume range and the second the pitch range. The low end can occur and
    // the high end cannot, hence GE and LT below.
    g->volumeStickmanStep = {{0.3f, 0.7f}, {0.8f, 1.2f}};
    GameplaySounds::StickmanStep();
    const auto& played = device().played;
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].clip == "step0" || played[0].clip == "step1" || played[0].clip == "step2");
    EXPECT_GE(played[0].volume, 0.3f);
    EXPECT_LT(played[0].volume, 0.7f);
    EXPECT_GE(played[0].pitch, 0.8f);
    EXPECT_LT(played[0].pitch, 1.2f);

    // An empty range gives its low value instead of a broken number, and says so.
    g->volumeHitGround = {{0.5f, 0.5f}, {1.0f, 1.0f}};
    GameplaySounds::OnHittingGround({});
    // Both ends of each range were equal, so the values must be exactly 0.5 and 1.0.
    const engine::AudioPlayback* hit = Last("hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->volume, 0.5f);
    EXPECT_FLOAT_EQ(hit->pitch, 1.0f);
    EXPECT_TRUE(log.Contains("range is empty"));

    // An empty clip list plays nothing and keeps running.
    g->fallingGround.clear();
    GameplaySounds::OnFallingGround({});
    // The two playbacks are the step and the hit from above; the falling sound added none.
    EXPECT_EQ(device().played.size(), 2u);
    EXPECT_TRUE(log.Contains("no clip to play"));
}

TEST_F(SoundFixture, SoundWorldStartsAmbienceFromTheSavedIslandAndAnEarlyMineSwitch) {
    SaveData save;
    // The saved island decides the base ambience, here base1, so the save has to be in place
    // before the manager is made.
    save.indexLevel = 3;
    SaveDataManager::SetNewGameData(save);
    // The level restore switches to the mine before the manager has started.
    WorldSounds::OnPlayerMine();
    // With no manager to act on it, the switch is remembered in this static as 2. The manager
    // applies it when it starts and sets it back to 0, as checked further down.
    EXPECT_EQ(WorldSounds::isBaseSound, 2);
    WorldSounds* w = MakeWorld();
    EXPECT_EQ(Children(w), 7);
    EXPECT_EQ(w->sourceBase->clip->name(), "base1");
    // A source's object is named after the source and its clip, separated by a space.
    EXPECT_EQ(w->sourceLift->gameObject()->name(), "sourceLift lift");
    // Longer than the cross-fade, so the mine loop is at full volume and the base source has been
    // switched off.
    RunFor(0.6f);
    EXPECT_TRUE(w->sourceMine->gameObject()->activeSelf());
    EXPECT_TRUE(w->sourceMine->isPlaying());
    EXPECT_NEAR(w->sourceMine->volume, 1.0f, 1e-4f);
    EXPECT_FALSE(w->sourceBase->gameObject()->activeSelf());
    EXPECT_EQ(WorldSounds::isBaseSound, 0);

    // Back to the base, then the switch off stops every loop and on brings the ambience back.
    WorldSounds::OnPlayerBase();
    RunFor(0.6f);
    EXPECT_TRUE(w->sourceBase->isPlaying());
    EXPECT_FALSE(w->sourceMine->gameObject()->activeSelf());
    WorldSounds::OnChangeSoundValue(false);
    // No frame is run in between: switching off stops the loop within the call, while switching on
    // is given two frames to bring it back.
    EXPECT_FALSE(w->sourceBase->isPlaying());
    WorldSounds::OnChangeSoundValue(true);
    Step(2);
    EXPECT_TRUE(w->sourceBase->isPlaying());
}

TEST_F(SoundFixture, SoundRideLoopFadesByItsVolume) {
    WorldSounds* w = MakeWorld();
    WorldSounds::StairEnter();
    EXPECT_TRUE(w->sourceStair->gameObject()->activeSelf());
    // A full fade from silence takes 0.5 s.
    EXPECT_NEAR(w->stairVolume.Duration(), 0.5f, 1e-5f);
    while (w->sourceStair->volume < 0.6f) Step(1);
    const float v = w->sourceStair->volume;
    WorldSounds::StairExit();
    // Fading out takes time in proportion to the volume reached: from 0.6 it lasts 0.6 * 0.5 = 0.3
    // s. A short ride is thus faded at the same rate as a long one.
    EXPECT_NEAR(w->stairVolume.Duration(), v * 0.5f, 1e-5f);
    // The extra 0.05 s covers the rounding of the fade to whole frames.
    RunFor(v * 0.5f + 0.05f);
    EXPECT_NEAR(w->sourceStair->volume, 0.0f, 1e-5f);
    EXPECT_FALSE(w->sourceStair->gameObject()->activeSelf());

    // The boat fades in and out by itself and stays on.
    WorldSounds::OnSwimBoard(2.0f);
    // At 0.6 s the boat has faded in; after another 1.5 s, 2.1 s in all, the 2 s ride is over and
    // it is silent without any exit call.
    RunFor(0.6f);
    EXPECT_NEAR(w->sourceSwim->volume, 1.0f, 1e-4f);
    RunFor(1.5f);
    EXPECT_NEAR(w->sourceSwim->volume, 0.0f, 1e-4f);
    EXPECT_TRUE(w->sourceSwim->gameObject()->activeSelf());
}

// The wired call sites reach the managers.
TEST_F(SoundFixture, SoundWiredCallSitesPlay) {
    MakeGameplay();
    MakeUi();
    auto* panel = Make("LevelCompletePanel");
    panel->SetActive(false);
    panel->AddComponent<LevelComplitePanel>();
    panel->SetActive(true);
    // No frame is run here, so activating the panel is itself enough to play the sound.
    EXPECT_EQ(Played("complete"), 1);

    auto* character = Make("Stickman");
    character->AddComponent<StickmanSounds>()->OnStickmanStep();
    // The step clip is picked at random, so the counts of all three are added up.
    EXPECT_EQ(Played("step0") + Played("step1") + Played("step2"), 1);

    auto* block = Make("Block");
    block->AddComponent<GroundCluster>();
    auto* pick = Make("Pick");
    auto* sphere = pick->AddComponent<engine::SphereCollider>();
    pick->AddComponent<GroundDetector>();
    // The contact is delivered by hand, without a physics step. The collider passed in belongs to
    // the object that carries the GroundDetector.
    block->GetComponent<GroundCluster>()->OnTriggerEnter(sphere);
    EXPECT_EQ(Played("hit"), 1);
}

TEST_F(SoundFixture, SoundSettingsOkayAndCloseButtonsClick) {
    UISounds* ui = MakeUi();
    ui->clickOkaySettingsButton = Clip("okay");
    ui->clickClosePanel = Clip("close");
    auto* okay = Make("Okay");
    auto* okayButton = okay->AddComponent<engine::Button>();
    okay->AddComponent<OkaySettingsButton>();
    auto* close = Make("Close");
    auto* closeButton = close->AddComponent<engine::Button>();
    close->AddComponent<CloseButtonClicker>();
    // Gives both components a frame to start before their buttons are pressed.
    Step(1);
    okayButton->Press();
    closeButton->Press();
    closeButton->Press();
    EXPECT_EQ(Played("okay"), 1);
    // Two presses in the same frame give two clicks, so this sound is not rate limited.
    EXPECT_EQ(Played("close"), 2);

    // Without a button there is nothing to wire: one line, no crash.
    Make("Bare")->AddComponent<CloseButtonClicker>();
    // The object is already active when the component is added, so the line is logged without
    // running a frame.
    EXPECT_TRUE(log.Contains("no button for its click sound"));
}

// Both buttons of the pump panel click: the money purchase and the rewarded one.
TEST_F(SoundFixture, SoundPumpPanelButtonsClick) {
    UISounds* ui = MakeUi();
    ui->clickDefaultBuyButton = Clip("buy");
    // The stores are built before a value is put into Money.
    InventoryController::BuildStores();
    InventoryController::Money.SetValue(500);
    auto* o = Make("PumpPanel");
    o->SetActive(false);
    auto* panel = o->AddComponent<OilPumpPanel>();
    panel->buttonBuy = Make("Buy")->AddComponent<engine::Button>();
    panel->costText = Make("Cost")->AddComponent<engine::Text>();
    o->SetActive(true);
    panel->InitPanel();
    Step(2);
    // Makes a pump that has its capacity set before it is activated, as the panel tests need one
    // for each purchase.
    auto pump = [&] {
        auto* p = Make("Pump");
        p->SetActive(false);
        auto* t = p->AddComponent<OilPumpTrigger>();
        t->maxCountOil = 100;
        p->SetActive(true);
        return t;
    };
    OilPumpTrigger* bought = pump();
    // Entering the trigger tells the panel which pump the next click is for.
    EventManager::OnEnterPumpTrigger.Invoke(bought);
    panel->OnClickButton();
    // An assertion, because without a completed purchase the count below would say nothing about
    // the click sound.
    ASSERT_TRUE(bought->IsBought());
    EXPECT_EQ(Played("buy"), 1) << "the money purchase";
    RunFor(1.0f);
    // The first pump is already bought, so the rewarded purchase gets a fresh one.
    EventManager::OnEnterPumpTrigger.Invoke(pump());
    panel->OnClickReworded();
    EXPECT_EQ(Played("buy"), 2) << "the rewarded purchase";
}

TEST_F(SoundFixture, SoundLiftRidePlaysItsLoop) {
    WorldSounds* w = MakeWorld();
    auto* po = Make("Player");
    po->SetTag("Player");
    po->SetActive(false);
    // Without gravity the player stays at the height of the lift, as the scene has no floor for
    // it.
    po->AddComponent<engine::Rigidbody>()->useGravity = false;
    po->AddComponent<engine::BoxCollider>();
    auto* player = po->AddComponent<PlayerController>();
    player->speedRun = 4;
    po->SetActive(true);
    Make("Game")->AddComponent<GameController>();
    MakeTwoStopLift();
    auto* panelObject = Make("GamePanel");
    panelObject->SetActive(false);
    // The right side of an assignment is evaluated first, so the Joystick is added before the
    // GamePanel.
    panelObject->AddComponent<GamePanel>()->joystick = panelObject->AddComponent<engine::Joystick>();
    panelObject->SetActive(true);
    // A zero direction keeps the player from walking off, so the movement comes from the ride.
    engine::InputSystem::Get().SetScriptedJoystick({true, {0, 0}});
    player->transform()->SetPosition({0.3f, 0, 0.2f});
    // The state is static; clearing it makes the assertion below prove that these frames started
    // the ride.
    PlayerController::SetLiftMovement(false);
    Step(3);
    ASSERT_TRUE(PlayerController::LiftMovement());
    bool rang = false;
    // The limit of 300 frames turns a ride that never ends into a failed check instead of a hang.
    for (int i = 0; i < 300 && PlayerController::LiftMovement(); ++i) {
        Step(1);
        // Remembers whether the loop was heard above half volume at some point, since it fades in
        // at the start and may be gone by the time the ride ends.
        rang = rang || (w->sourceLift->isPlaying() && w->sourceLift->volume > 0.5f);
    }
    EXPECT_FALSE(PlayerController::LiftMovement());
    EXPECT_TRUE(rang);
    EXPECT_GE(Played("lift"), 1);
    // Covers the 0.5 s that a fade from full volume takes, after which the source is switched off.
    RunFor(0.6f);
    EXPECT_FALSE(w->sourceLift->gameObject()->activeSelf());
}

TEST_F(SoundFixture, SoundButtonSwitchAndSavedChoice) {
    MakeWorld();
    auto* cameraObject = Make("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto* listener = cameraObject->AddComponent<engine::AudioListener>();
    auto* holder = Make("SoundHolder");
    auto* buttonObject = Make("SoundButton");
    buttonObject->transform()->SetParent(holder->transform());
    auto* button = buttonObject->AddComponent<ButtonSounds>();
    button->shadow = buttonObject->AddComponent<engine::Image>();

    // No saved choice yet: set-up leaves the flag's value and writes nothing.
    button->InitPanel();
    EXPECT_TRUE(SoundManager::IsListenSound);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("sound"));

    button->OnClickButton();
    EXPECT_FALSE(SoundManager::IsListenSound);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), 0);
    // Switching off disables the listener as well as the managers' switch, and switching on
    // restores both.
    EXPECT_FALSE(listener->enabled());
    EXPECT_EQ(button->shadow->color, button->disableColor);
    button->OnClickButton();
    EXPECT_TRUE(SoundManager::IsListenSound);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), 1);
    EXPECT_TRUE(listener->enabled());
    EXPECT_EQ(button->shadow->color, engine::Color::clear());

    // A saved "off" wins over the flag the managers took at their start.
    engine::PlayerPrefs::SetInt("sound", 0);
    // Set-up runs again here in place of a restart. IsListenSound was true until now, so false
    // must come from the stored value.
    button->InitPanel();
    EXPECT_FALSE(SoundManager::IsListenSound);
    EXPECT_TRUE(holder->activeSelf());
    // The flag off hides the button.
    flags->isSound = false;
    button->InitPanel();
    // It is the parent that is hidden, while a saved "off" alone leaves it visible.
    EXPECT_FALSE(holder->activeSelf());
}

}  // namespace shell_test
