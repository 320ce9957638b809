/*
 * Checks a list of routine factories that are run one after another, once or in a loop. The
 * fixture supplies a host component and routines that write a mark when they start and another
 * when they end, so the order of the marks shows which routine ran on which frame. The tests step
 * the world in frames of 0.1 s and compare the marks with IsRunning, through normal ends,
 * stopping, disposal and the loss of the host.
 */
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "modules/MultipleCoroutine.h"
#include "support/WorldFixture.h"
#include "toolkit/CoroutineUtils.h"

namespace modules_test {

struct MultipleCoroutineTestHost : engine::Behaviour {};
ISLE_TYPE(MultipleCoroutineTestHost) { type.Base<engine::Behaviour>(); }

class MultipleCoroutineTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Step(1, dt);
        host = Make("Host")->AddComponent<MultipleCoroutineTestHost>();
    }
    // A routine that notes its start and end around `seconds` of waiting.
    engine::Routine Noted(std::string name, float seconds) {
        // Written before the first wait, so the mark appears as soon as the routine is started,
        // without a step.
        events.push_back(name + "+");
        co_await engine::WaitForSeconds{seconds};
        events.push_back(name + "-");
    }
    // A, nothing, C.
    void Fill(Utilities::MultipleCoroutine& m) {
        m.Add([this] { return Noted("A", 0.25f); });
        // This factory returns a routine with nothing in it, which must be passed over without
        // costing a frame.
        m.Add([] { return engine::Routine{}; });
        m.Add([this] { return Noted("C", 0.25f); });
    }
    static constexpr float dt = 0.1f;
    MultipleCoroutineTestHost* host = nullptr;
    std::vector<std::string> events;
};

TEST_F(MultipleCoroutineTest, SinglePassSkipsEmptyFactoriesAndReleasesAWaiter) {
    Utilities::MultipleCoroutine m(host);
    Fill(m);
    bool waiterResumed = false;
    auto waiter = [&]() -> engine::Routine {
        // Waits on the list as a whole, and resumes once the pass has ended and cleared IsRunning.
        co_await m;
        waiterResumed = true;
    };
    m.StartCoroutines(false);
    CoroutineUtils::Start(waiter());
    EXPECT_EQ(events, std::vector<std::string>{"A+"});
    // A wait of 0.25 s ends on the third frame of 0.1 s, so A and C take three steps each.
    Step(3, dt);
    EXPECT_EQ(events, (std::vector<std::string>{"A+", "A-", "C+"})) << "C starts on the frame A ends";
    EXPECT_TRUE(m.IsRunning);
    Step(3, dt);
    EXPECT_EQ(events.back(), "C-");
    EXPECT_FALSE(m.IsRunning);
    EXPECT_TRUE(waiterResumed);
}

TEST_F(MultipleCoroutineTest, LoopModeRepeatsUntilDisposed) {
    Utilities::MultipleIEnumerator m(host);
    Fill(m);
    m.StartCoroutines(true);
    RunFor(1.5f, dt);  // a pass takes six frames; the next starts on the frame the last one ends
    // 1.5 s are 15 frames: two passes of six, then three more in which the third pass ends A and
    // starts C.
    EXPECT_EQ(events, (std::vector<std::string>{"A+", "A-", "C+", "C-", "A+", "A-", "C+", "C-", "A+", "A-", "C+"}));
    EXPECT_TRUE(m.IsRunning) << "a pass reaching the end does not clear it in loop mode";
    m.Dispose();
    EXPECT_FALSE(m.IsRunning);
    const size_t before = events.size();
    RunFor(1, dt);
    EXPECT_EQ(events.size(), before);
}

TEST_F(MultipleCoroutineTest, StopAllDuringTheFirstRoutineKeepsIsRunning) {
    Utilities::MultipleCoroutine m(host);
    Fill(m);
    m.StartCoroutines(false);
    m.StopAllCoroutines();
    RunFor(1, dt);
    EXPECT_EQ(events, std::vector<std::string>{"A+"});
    // Reaching the end of the pass is what clears the flag. A stopped pass never gets there, so
    // anything that waits on the list keeps waiting.
    EXPECT_TRUE(m.IsRunning);
    EXPECT_TRUE(m.keepWaiting());
}

TEST_F(MultipleCoroutineTest, EmptyListEndsInsideTheStartAndLateFactoriesAreReached) {
    Utilities::MultipleCoroutine empty(host);
    empty.StartCoroutines(false);
    // No step was made: with nothing to run, the pass reaches its end within StartCoroutines.
    EXPECT_FALSE(empty.IsRunning);

    Utilities::MultipleCoroutine m(host);
    m.Add([&]() -> engine::Routine {
        // Added while the pass is already running, so the list must be read at its current length
        // and not at the length it had at the start.
        m.Add([this] { return Noted("late", 0); });
        co_return;
    });
    m.StartCoroutines(false);
    RunFor(0.5f, dt);
    EXPECT_EQ(events, (std::vector<std::string>{"late+", "late-"}));
    EXPECT_FALSE(m.IsRunning);
}

TEST_F(MultipleCoroutineTest, GoneHostIsReplacedByTheRunnerAndTheHostsEndStopsTheRoutines) {
    {
        Utilities::MultipleCoroutine m(host);
        Fill(m);
        m.StartCoroutines(true);
        // Switching the host off ends the routine it carries: A never writes its end mark, and
        // IsRunning stays set.
        host->gameObject()->SetActive(false);
        RunFor(1, dt);
        EXPECT_EQ(events, std::vector<std::string>{"A+"});
        EXPECT_TRUE(m.IsRunning);
    }
    // Taken while the host is alive, this handle reads as empty after the destroy, which is how
    // the next list learns that its host is gone.
    const engine::Ptr<engine::Behaviour> gone(host);
    engine::Object::DestroyImmediate(host->gameObject());
    events.clear();
    Utilities::MultipleCoroutine orphan(gone);
    Fill(orphan);
    orphan.StartCoroutines(false);
    RunFor(1, dt);
    EXPECT_EQ(events.size(), 4u) << "ran on the shared runner";
    EXPECT_NE(CoroutineUtils::coroutineHandler.get(), nullptr);
}

}  // namespace modules_test
