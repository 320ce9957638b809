/*
 * Drives the internet gate through simulated network loss and checks when its overlay blocks the
 * game and when it lifts. MakeGate builds the gate with its overlay, texts, retry button and
 * joystick, and runs its set-up; the tests then move time forward and look at which objects are
 * active. Reachability is application-wide state and play time is a running total, so both have to
 * be put in place before MakeGate is called. Expected times are sampled between the gate's
 * one-second ticks, which keeps the checks clear of frame rounding.
 */
#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/GameCoreFixture.h"
#include "shell/InternetConnection.h"

namespace shell_test {

// The internet gate with its overlay, texts, retry button and the game screen's joystick.
class InternetGate : public game_test::GameCoreFixture {
protected:
    void SetUp() override {
        GameCoreFixture::SetUp();
        flags->isCheckInternetConnection = true;
        Offline(false);
    }
    // Reachability is static, so a test that ends offline would otherwise pass that state on to
    // the next.
    void TearDown() override {
        Offline(false);
        GameCoreFixture::TearDown();
    }
    static void Offline(bool value) {
        engine::Application::SetInternetReachability(value ? engine::NetworkReachability::NotReachable
                                                           : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The gate set up by its panel after `played` seconds of total play.
    InternetConnection* MakeGate(double played) {
        // This adds to the total instead of setting it, so a test that calls MakeGate repeatedly
        // must bring the total back to zero first.
        SaveDataManager::AddNewTime(played);
        stick = Make("Joystick")->AddComponent<engine::Joystick>();
        auto* o = Make("Gate");
        // MakeGate never activates the object again itself. With the flag off, the first test
        // expects it to stay inactive after InitPanel.
        o->SetActive(false);
        gate = o->AddComponent<InternetConnection>();
        gate->joystick = stick;
        gate->blockUI = Make("Block");
        gate->textPleaseConnect = Make("Connect")->AddComponent<engine::Text>();
        wait = Make("Wait")->AddComponent<engine::Text>();
        // The retry animation appends its dots to this text, so the expected strings below all
        // start with it.
        wait->text = "Waiting";
        gate->textWaitInternet = wait;
        gate->button = Make("Retry");
        gate->InitPanel();
        Step(1);
        return gate;
    }
    bool Blocked() const { return gate->blockUI->activeSelf(); }

    engine::Joystick* stick = nullptr;
    engine::Text* wait = nullptr;
    InternetConnection* gate = nullptr;
};

TEST_F(InternetGate, WithoutTheFlagTheGateIsOffForGood) {
    flags->isCheckInternetConnection = false;
    Offline(true);
    // With 600 s played and no network the gate would block at once if the flag were on.
    MakeGate(600);
    RunFor(10);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(stick->gameObject()->activeSelf());
}

TEST_F(InternetGate, PollingWaitsForTheFirstMinuteOfPlay) {
    struct Case {
        double played;
        float before;  // still open after this long offline
        float after;   // blocked by then
    };
    // Polling starts at 60 s of total play: from 59 s the gate blocks about 1 s later, from 30 s
    // about 30 s later, and from 600 s at once. The -1 skips the checks for a gate that is still
    // open.
    for (const Case c : {Case{59, 0.9f, 1.2f}, Case{600, -1, 0.05f}, Case{30, 29.5f, 30.2f}}) {
        SCOPED_TRACE(c.played);
        // Adding the negated total resets it to zero; otherwise the second row would start beyond
        // 659 s instead of at 600 s.
        SaveDataManager::AddNewTime(-SaveDataManager::AllPlayTime());
        Offline(true);
        MakeGate(c.played);
        EXPECT_FALSE(wait->gameObject()->activeSelf()) << "the waiting text starts hidden";
        if (c.before > 0) {
            EXPECT_FALSE(Blocked()) << "the overlay starts hidden";
            RunFor(c.before);
            EXPECT_FALSE(Blocked());
        }
        // Runs only the remaining time, 1.2 - 0.9 = 0.3 s in the first row. With before at -1 the
        // max yields 0, so the full 0.05 s is run.
        RunFor(c.after - std::max(c.before, 0.0f));
        EXPECT_TRUE(Blocked());
        EXPECT_FALSE(stick->gameObject()->activeSelf());
        // Switches this row's gate off so that it does not keep polling beside the next one.
        gate->gameObject()->SetActive(false);
    }
}

TEST_F(InternetGate, ARetryLiftsTheGateAfterSixtyOneSecondsThenItBlocksAgain) {
    Offline(true);
    MakeGate(600);
    ASSERT_TRUE(Blocked());
    EXPECT_TRUE(gate->isShowCheckConnection);
    EXPECT_TRUE(gate->textPleaseConnect->gameObject()->activeSelf());
    EXPECT_TRUE(gate->button->activeSelf());

    gate->OnClickCheckConnection();
    EXPECT_FALSE(gate->button->activeSelf());
    EXPECT_FALSE(gate->textPleaseConnect->gameObject()->activeSelf());
    EXPECT_TRUE(wait->gameObject()->activeSelf());
    EXPECT_EQ(wait->text, "Waiting");
    // The half second puts each later sample midway between two ticks, at 1.5 s, 2.5 s and so on.
    // The text runs through four states, so the sample at 5.5 s shows one dot again.
    RunFor(0.5f);
    for (const char* text : {"Waiting .", "Waiting . .", "Waiting . . .", "Waiting", "Waiting ."}) {
        RunFor(1);
        EXPECT_EQ(wait->text, text);
    }
    RunFor(55);  // 60.5 s into the retry
    EXPECT_TRUE(Blocked());
    // Now 61.5 s into the retry, just past the point where the overlay is lifted although the
    // network is still gone.
    RunFor(1);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(stick->gameObject()->activeSelf());
    EXPECT_FALSE(gate->isShowCheckConnection);
    EXPECT_FALSE(gate->button->activeSelf());
    EXPECT_FALSE(wait->gameObject()->activeSelf());
    RunFor(5);
    EXPECT_TRUE(Blocked()) << "still offline: the next check blocks again";
}

TEST_F(InternetGate, GoingOnlineDuringARetryLiftsTheGateASecondAfterTheTickThatSawIt) {
    Offline(true);
    MakeGate(600);
    gate->OnClickCheckConnection();
    RunFor(2.5f);
    Offline(false);
    RunFor(1.0f);  // the tick at 3 s sees the network
    // At 3.5 s the network has been seen but the overlay is still up; it goes a second after the
    // tick, at 4 s, so the check at 4.5 s finds it gone.
    EXPECT_TRUE(Blocked());
    RunFor(1.0f);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(stick->gameObject()->activeSelf());
    RunFor(10);
    EXPECT_FALSE(Blocked());
}

}  // namespace shell_test
