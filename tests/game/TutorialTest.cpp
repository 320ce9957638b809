/*
 * Takes the tutorial's guide line through its round and the first island's hint through its fades.
 * The line tests call the triggers and the pump event by hand, without moving the character, and
 * read the line's first point to learn the current target. The tutorial object is built inactive
 * and woken by Begin, which leaves room to change flags or add listeners before it starts. The
 * hint tests let time pass and queue pointer events instead, since a touch counts only after the
 * hint is fully shown.
 */
#include <vector>

#include "economy/OilPumpTrigger.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameCoreFixture.h"
#include "game/LevelComplite.h"
#include "game/TutorialCharacter.h"
#include "game/TutorialController.h"
#include "game/OnPlayerTrigger.h"

namespace game_test {

// The guide line with its four triggers on a straight base (x 10 to 40), one tutorial pump and the
// mine entrance at (0, 0, 0); the character stands at (1, 0, 0).
class TutorialLine : public GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        game = Make("Game")->AddComponent<GameController>();
        // The guide is on by default here; a test that wants it off clears the flag before Begin.
        flags->_isUpgradedTutorial = true;
        player = MakeFloatingPlayer({1, 0, 0});
        body = player->GetComponent<engine::BoxCollider>();
        startMine = Trigger("StartMine", {0, -3, 0});
        oilShop = Trigger("OilShop", {10, 0, 0});
        gemShop = Trigger("GemShop", {20, 0, 0});
        upgradeShop = Trigger("UpgradeShop", {30, 0, 0});
        auto* pumpObject = Make("Pump");
        pumpObject->SetActive(false);
        pumpTrigger = pumpObject->AddComponent<OnPlayerTrigger>();
        pump = pumpObject->AddComponent<OilPumpTrigger>();
        pumpObject->SetActive(true);
        entrance = Make("MineEnter")->transform();

        auto* o = Make("Tutorial");
        // Keeps the controller asleep while its points, triggers and pump list are assigned, and
        // until Begin is called.
        o->SetActive(false);
        line = o->AddComponent<engine::LineRenderer>();
        line->SetEnabled(false);
        tutorial = o->AddComponent<TutorialController>();
        tutorial->mineEnterPoint = entrance;
        tutorial->oils = {engine::Ptr<OnPlayerTrigger>(pumpTrigger)};
        tutorial->_startMine = startMine;
        tutorial->oilShop = oilShop;
        tutorial->gemShop = gemShop;
        tutorial->_upgradeShop = upgradeShop;
        tutorial->speedMaterial = 0.6f;
    }
    // The trigger gets no collider of its own, so it reports only when a test calls its enter or
    // exit method.
    OnPlayerTrigger* Trigger(const char* name, engine::Vector3 at) {
        auto* o = Make(name);
        o->transform()->SetPosition(at);
        return o->AddComponent<OnPlayerTrigger>();
    }
    // Activation starts the controller, and the extra frame lets it do its first update before the
    // test looks at the line.
    void Begin() {
        tutorial->gameObject()->SetActive(true);
        Step(1);
    }
    void Enter(OnPlayerTrigger* trigger) { trigger->OnTriggerEnter(body); }
    // Raises the pump's event directly, so no oil has to be drained.
    void RunDry() { pump->OnOilIsNull.Invoke(pump); }
    // The first point of the line after one more frame.
    engine::Vector3 Target() {
        // Clearing the points first means that whatever is read was written in this frame. If the
        // line stays empty, the result is (-99, -99, -99), a place none of the targets uses.
        line->SetPositions({});
        Step(1);
        return line->positionCount() > 0 ? line->GetPosition(0) : engine::Vector3{-99, -99, -99};
    }

    GameController* game = nullptr;
    PlayerController* player = nullptr;
    engine::BoxCollider* body = nullptr;
    OnPlayerTrigger *startMine = nullptr, *oilShop = nullptr, *gemShop = nullptr, *upgradeShop = nullptr;
    OnPlayerTrigger* pumpTrigger = nullptr;
    OilPumpTrigger* pump = nullptr;
    engine::Transform* entrance = nullptr;
    engine::LineRenderer* line = nullptr;
    TutorialController* tutorial = nullptr;
};

// The controller switches its own object off at the start, and later reports must not bring the
// line back.
TEST_F(TutorialLine, WithTheFlagOffTheLineNeverShows) {
    flags->_isUpgradedTutorial = false;
    Begin();
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    RunDry();
    Enter(startMine);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->positionCount(), 0);
}

// The order is mine start, dry pump, oil shop, gem shop, upgrade shop and the mine start again.
// Each step is fired once and must move the target on by exactly one.
TEST_F(TutorialLine, LeadsThroughTheWholeRoundInOrder) {
    Begin();
    ASSERT_TRUE(line->enabled());
    // Into the mine: four points, through the entrance and up to head height above it.
    Step(1);
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_EQ(line->GetPosition(0), startMine->transform()->position());
    EXPECT_EQ(line->GetPosition(1), entrance->position());
    // One unit above the entrance at the origin; the last point is likewise one above the
    // character at (1, 0, 0).
    EXPECT_EQ(line->GetPosition(2), (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(line->GetPosition(3), (engine::Vector3{1, 1, 0}));

    // Reaching the mine start hides the line until a tutorial pump runs dry.
    Enter(startMine);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(Target(), (engine::Vector3{-99, -99, -99}));
    // Sets the mode field alone, which is enough to change the shape of the line: four points in
    // the mine, two on the base, with the same target.
    game->currentGameType = GameType::Mine;
    RunDry();
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(Target(), oilShop->transform()->position());
    EXPECT_EQ(line->positionCount(), 4) << "in the mine the line runs through the entrance";
    game->currentGameType = GameType::Base;
    EXPECT_EQ(Target(), oilShop->transform()->position());
    EXPECT_EQ(line->positionCount(), 2) << "on the base the line is straight";

    Enter(oilShop);
    EXPECT_EQ(Target(), gemShop->transform()->position());
    Enter(gemShop);
    EXPECT_EQ(Target(), upgradeShop->transform()->position());
    Enter(upgradeShop);
    EXPECT_EQ(Target(), startMine->transform()->position());
    EXPECT_EQ(line->positionCount(), 4);
    EXPECT_TRUE(line->enabled());

    // Back into the mine hides it for good: a later dry pump no longer shows it.
    Enter(startMine);
    EXPECT_FALSE(line->enabled());
    RunDry();
    EXPECT_FALSE(line->enabled());
}

// After the dry pump the oil shop is the target. Entering the upgrade shop too early must neither
// set its flag nor move the line on.
TEST_F(TutorialLine, UpgradeShopBeforeGemsAndLeavingTriggersChangeNothing) {
    Begin();
    Enter(startMine);
    RunDry();
    upgradeShop->OnTriggerEnter(body);
    EXPECT_FALSE(tutorial->_isUpgradeShop);
    EXPECT_EQ(Target(), oilShop->transform()->position());
    // A trigger's leave report carries no collider and is ignored.
    oilShop->OnTriggerExit(body);
    EXPECT_FALSE(tutorial->isOilSells);
    EXPECT_EQ(Target(), oilShop->transform()->position());
}

TEST_F(TutorialLine, TriggersReportOnlyToTheTutorialAndTheTextureScrolls) {
    int before = 0;
    // Added before the tutorial starts, and the count stays 0 after an entry: the controller takes
    // over the event and earlier listeners are dropped.
    oilShop->OnPlayer.AddListener([&](engine::Collider*) { ++before; });
    Begin();
    Enter(oilShop);
    EXPECT_EQ(before, 0);
    EXPECT_TRUE(tutorial->isOilSells);

    // 0.6 per second: after 2 s the offset wrapped once and sits near 0.2.
    tutorial->counter = 0;
    Enter(gemShop);
    RunFor(2);
    EXPECT_NEAR(tutorial->counter, 0.2f, 0.02f);
    EXPECT_NEAR(line->material()->mainTextureOffset().x, tutorial->counter, 1e-6f);
}

TEST_F(TutorialLine, IslandCompleteHidesTheGuide) {
    auto* complete = Make("Complete")->AddComponent<LevelComplite>();
    complete->_tutorialController = tutorial;
    Begin();
    // The call is static, so it has to reach the component made above and, through it, the
    // assigned tutorial.
    LevelComplite::SetEnable();
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}

// The first island's screen hint.
class TutorialHint : public GameCoreFixture {
protected:
    // The group starts transparent, so an alpha of 1 later can come only from the hint's own fade.
    // `group` is replaced on each call and refers to the newest hint.
    TutorialCharacter* MakeHint() {
        auto* o = Make("Hint");
        group = o->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        auto* hint = o->AddComponent<TutorialCharacter>();
        hint->group = group;
        return hint;
    }
    // Only queues the event; it takes effect in a following frame, so a test has to step before
    // checking.
    void Touch(bool down) {
        engine::InputSystem::Get().Queue(down ? engine::InputEvent::PointerDown({10, 10})
                                              : engine::InputEvent::PointerUp({10, 10}));
    }
    engine::CanvasGroup* group = nullptr;
};

TEST_F(TutorialHint, ShowsOnlyOnTheFirstIslandWithTheFlag) {
    struct Case {
        int island;
        bool flag;
        bool shown;
    };
    // The first case meets both conditions, and each of the others breaks one of them.
    for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "island " << c.island << " flag " << c.flag);
        SaveDataManager::GetSaveGameData().indexLevel = c.island;
        flags->isCharacterTutorial = c.flag;
        auto* hint = MakeHint();
        hint->InitPanel();
        // Long enough for the wait and the whole fade-in, so a hidden hint is hidden for good and
        // not just late.
        RunFor(6.5f);
        EXPECT_EQ(hint->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(hint->isShowTutorial, c.shown);
        EXPECT_FLOAT_EQ(group->alpha, c.shown ? 1.0f : 0.0f);
    }
}

TEST_F(TutorialHint, TouchesBeforeItIsFullyShownAreIgnoredThenTheFirstHidesIt) {
    flags->isCharacterTutorial = true;
    auto* hint = MakeHint();
    hint->InitPanel();
    Touch(true);
    RunFor(5.5f);  // held through the wait and half the fade-in
    EXPECT_FALSE(hint->isShowTutorial);
    // Releasing the early touch matters: the later press is then a new one, made when the hint is
    // fully visible.
    Touch(false);
    RunFor(1);
    ASSERT_TRUE(hint->isShowTutorial);
    EXPECT_TRUE(hint->gameObject()->activeSelf());

    Touch(true);
    Step(1);
    // The flag drops in the first frame after the press, while the object stays active until the
    // fade-out ends, within 1.1 s.
    EXPECT_FALSE(hint->isShowTutorial);
    RunFor(1.1f);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_NEAR(group->alpha, 0.0f, 1e-4f);
}

}  // namespace game_test
