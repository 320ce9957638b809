/*
 * Drives ChainCoroutine frame by frame: items are added as lambdas, the chain is started once or
 * looped, and the world is stepped in 0.1 s frames while counters and lists record what has run.
 * The first item runs inside the start call, so counts stand at 1 before a frame has passed. Item
 * lambdas capture locals by reference, so those locals are declared before the chain and outlive
 * it.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "support/WorldFixture.h"
#include "toolkit/ChainCoroutine.h"
#include "toolkit/CoroutineUtils.h"

namespace toolkit_test {

class ChainCoroutineTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Step(1, dt);
    }
    static constexpr float dt = 0.1f;
};

struct ChainCoroutineTestHost : engine::Behaviour {};
ISLE_TYPE(ChainCoroutineTestHost) { type.Base<engine::Behaviour>(); }

TEST_F(ChainCoroutineTest, ActionWaitActionRunsInOrderAndReleasesAWaiter) {
    std::vector<std::string> log;
    ChainCoroutine chain;
    chain.Add([&] { log.push_back("first"); })
        .Add([] { return engine::WaitForSeconds{1}; })
        .Add([&] { log.push_back("second"); });
    bool waiterResumed = false;
    // The closure is kept in a variable because the coroutine reads its captures through it after
    // each resume; a temporary closure would be gone by then.
    auto waiter = [&]() -> engine::Routine {
        co_await chain;
        waiterResumed = true;
    };
    chain.Start();
    CoroutineUtils::Start(waiter());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_TRUE(chain.keepWaiting());
    // Ten frames: the first creates the 1 s wait, so it is due on the eleventh. The twelfth ends
    // the chain and releases the waiter.
    RunFor(1.0f, dt);
    EXPECT_EQ(log.size(), 1u) << "the wait starts on the frame after the first action";
    Step(1, dt);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(chain.keepWaiting());
    EXPECT_FALSE(waiterResumed);
    Step(1, dt);
    EXPECT_FALSE(chain.IsRunning);
    EXPECT_TRUE(waiterResumed);
}

TEST_F(ChainCoroutineTest, NestedRoutinesRunToTheirEndAndItemsAddedLateAreReached) {
    std::vector<int> order;
    ChainCoroutine chain;
    chain.Add([&]() -> engine::Routine {
        order.push_back(1);
        co_await engine::WaitForSeconds{0.3f};
        order.push_back(2);
    });
    // The inner Add happens while the chain is already running its last item, so the end has to be
    // tested against the current list.
    chain.Add([&] { chain.Add([&] { order.push_back(3); }); });
    chain.Start();
    RunFor(1, dt);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(chain.IsRunning);
}

TEST_F(ChainCoroutineTest, LoopedChainRepeatsUntilStoppedAndRestartBeginsAgain) {
    int waits = 0;
    ChainCoroutine chain;
    chain.Add([&] {
        ++waits;
        return engine::WaitForSeconds{1};
    });
    chain.StartLooped();
    RunFor(3.05f, dt);
    // Calls fall at 0, 1, 2 and 3 s. One extra frame per lap would push the fourth to frame 33,
    // past this run.
    EXPECT_EQ(waits, 4);
    EXPECT_TRUE(chain.IsRunning);
    chain.Start();  // restarts from the first item, once
    EXPECT_EQ(waits, 5);
    RunFor(3, dt);
    EXPECT_EQ(waits, 5);
    EXPECT_FALSE(chain.IsRunning);

    chain.StartLooped();
    chain.StopCoroutine();
    RunFor(3, dt);
    EXPECT_EQ(waits, 6);
    EXPECT_FALSE(chain.keepWaiting());
}

TEST_F(ChainCoroutineTest, EmptyChains) {
    ChainCoroutine once;
    once.Start();
    EXPECT_FALSE(once.IsRunning) << "a chain that ends inside Start must not look running";

    expectCallbackErrors = true;
    ChainCoroutine looped;
    looped.StartLooped();
    EXPECT_FALSE(looped.IsRunning);
    EXPECT_EQ(log.Count("a looped chain has no items"), 1);
}

TEST_F(ChainCoroutineTest, HostedChainEndsWithItsHostAndAGoneHostMeansTheRunner) {
    auto* host = Make("Host")->AddComponent<ChainCoroutineTestHost>();
    int steps = 0;
    {
        ChainCoroutine chain(host);
        chain.Add([&] {
            ++steps;
            return engine::NextFrame{};
        });
        chain.StartLooped();
        Step(2, dt);
        EXPECT_EQ(steps, 3);
        host->gameObject()->SetActive(false);
        Step(2, dt);
        EXPECT_EQ(steps, 3);
    }
    // Taken while the host is alive, so that the chain below receives a pointer whose target has
    // since been destroyed.
    const engine::Ptr<engine::Behaviour> gone(host);
    engine::Object::DestroyImmediate(host->gameObject());
    ChainCoroutine orphan(gone);
    EXPECT_EQ(orphan.monoBehaviour.get(), CoroutineUtils::CoroutineHandler());
}

TEST_F(ChainCoroutineTest, DestroyingARunningChainStopsIt) {
    int steps = 0;
    {
        ChainCoroutine chain;
        chain.Add([&] {
            ++steps;
            return engine::NextFrame{};
        });
        chain.StartLooped();
    }
    Step(3, dt);
    EXPECT_EQ(steps, 1);
}

}  // namespace toolkit_test
