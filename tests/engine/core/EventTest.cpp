/*
 * Checks the order, removal and lifetime of event listeners by invoking events whose listeners
 * write to local variables.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "support/WorldFixture.h"

namespace event_test {

class Events : public testing_support::WorldFixture {};

TEST_F(Events, ListenersRunInOrderWithDuplicatesAndRemoval) {
    engine::Event<int> e;
    std::vector<int> seen;
    // Each entry names the listener and the argument: tag 2 called with 5 gives 205. Removal goes
    // by the returned id.
    auto add = [&](int tag) { return e.AddListener([&seen, tag](int v) { seen.push_back(tag * 100 + v); }); };
    add(1);
    const auto second = add(2);
    add(1);
    e.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205, 105}));
    e.RemoveListener(second);
    seen.clear();
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{101, 101}));
}

TEST_F(Events, ListenerOfADestroyedOwnerIsSkippedAndDropped) {
    engine::Event<> e;
    engine::GameObject* owner = Make("owner");
    int calls = 0;
    e.AddListener(owner, [&] { ++calls; });
    e.Invoke();
    engine::Object::DestroyImmediate(owner);
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST_F(Events, ChangesDuringInvocationApplyFromTheNextOne) {
    engine::Event<> e;
    int added = 0, removedCalls = 0;
    engine::ListenerId victim = 0;
    // Captures victim by reference, since its id is known only after the next AddListener.
    e.AddListener([&] {
        e.AddListener([&] { ++added; });
        e.RemoveListener(victim);
    });
    victim = e.AddListener([&] { ++removedCalls; });
    e.Invoke();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(removedCalls, 0) << "a listener removed during the call is not called";
    // This call adds yet another listener, which waits in turn, so the count is 1 and not 2.
    e.Invoke();
    EXPECT_EQ(added, 1);
}

}  // namespace event_test
