/*
 * Checks how value holders notify their listeners and how a singleton finds its manager in the
 * world. The two holders differ: one calls a listener at once on subscription and passes the
 * value, the other raises an event without arguments and only on assignment. Neither skips an
 * assignment of an equal value. Listeners can be tied to an owner object and fall silent once it
 * is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "support/WorldFixture.h"
#include "toolkit/Reference.h"
#include "toolkit/Singleton.h"
#include "toolkit/ValueDTO.h"

namespace observable_test {

class ObservableTestManager : public Singleton<ObservableTestManager> {};
ISLE_TYPE(ObservableTestManager) { type.Base<engine::Behaviour>(); }

class Observable : public testing_support::WorldFixture {};

TEST_F(Observable, SubscribersAreCalledAtOnceInOrderAndOnEveryAssignment) {
    ValueDTO<int> value(5);
    std::vector<std::string> seen;
    value.SubscripeChanges([&](int v) { seen.push_back("a" + std::to_string(v)); });
    value.SubscripeChanges([&](int v) { seen.push_back("b" + std::to_string(v)); });
    value.SetValue(5);
    value.InvokeUpdate();
    // The first pair comes from subscribing, the second from assigning the value it already had,
    // the third from the explicit update.
    EXPECT_EQ(seen, (std::vector<std::string>{"a5", "b5", "a5", "b5", "a5", "b5"}));
}

TEST_F(Observable, SubscriberOfADestroyedOwnerIsNotCalled) {
    ValueDTO<double> money(1.0);
    auto* owner = Make("counter");
    int calls = 0;
    money.SubscripeChanges(owner, [&](double) { ++calls; });
    engine::Object::DestroyImmediate(owner);
    money.SetValue(2.0);
    // The one call happened on subscription, while the owner was still alive.
    EXPECT_EQ(calls, 1);
    ValueDTO<int> untouched(3);
    untouched.InvokeUpdate();  // no subscribers: nothing to do
    EXPECT_EQ(untouched.SubscriberCount(), 0u);
}

TEST_F(Observable, ReferenceRaisesOncePerAssignmentAlsoWhenEqual) {
    Utilities::Reference<float> speed(0.5f);
    int raised = 0;
    speed.AddValueChanged([&] { ++raised; });
    speed.SetValue(0.5f);
    speed.SetValue(0.5f);
    // Two assignments make two events, so adding the listener raised none.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(speed.ToString(), "0.5");
}

TEST_F(Observable, SingletonFindsAnActiveManagerAndRefindsAfterDestroy) {
    EXPECT_EQ(ObservableTestManager::Instance(), nullptr);
    auto* first = Make("first");
    first->SetActive(false);
    auto* a = first->AddComponent<ObservableTestManager>();
    // A manager on an inactive object doesn't count, and the failed search isn't remembered:
    // activating the object is enough for the next call to find it.
    EXPECT_EQ(ObservableTestManager::Instance(), nullptr);
    first->SetActive(true);
    EXPECT_EQ(ObservableTestManager::Instance(), a);
    auto* b = Make("second")->AddComponent<ObservableTestManager>();
    engine::Object::DestroyImmediate(first);
    // The destroyed manager had been the cached answer, so this call has to search again and finds
    // the second one.
    EXPECT_EQ(ObservableTestManager::Instance(), b);
}

}  // namespace observable_test
