// Finding components by type: bases, interfaces beside the engine base (the found pointer must be the
// interface part, not the object's start), types that are no match, and finds across many objects.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "support/WorldFixture.h"

namespace component_lookup_test {

using engine::Behaviour;
using engine::Component;

class Scored {
public:
    virtual ~Scored() = default;
    virtual int Score() const = 0;
};
class Named {
public:
    virtual ~Named() = default;
    virtual const char* Label() const = 0;
};

class Plain : public Behaviour {};
class Derived : public Plain {};
// The interfaces sit after the engine base, so their parts start further into the object.
class Both : public Behaviour, public Named, public Scored {
public:
    int value = 7;
    int Score() const override { return value; }
    const char* Label() const override { return "both"; }
};
class OnlyScored : public Component, public Scored {
public:
    int Score() const override { return 3; }
};

class ComponentLookupTest : public testing_support::WorldFixture {};

TEST_F(ComponentLookupTest, FindsThroughBasesAndInterfaces) {
    auto* go = Make("mixed");
    auto* derived = go->AddComponent<Derived>();
    auto* both = go->AddComponent<Both>();
    auto* only = go->AddComponent<OnlyScored>();

    EXPECT_EQ(go->GetComponent<Plain>(), derived);
    EXPECT_EQ(go->GetComponent<Derived>(), derived);
    EXPECT_EQ(go->GetComponent<Behaviour>(), derived);
    EXPECT_EQ(go->GetComponent<engine::Transform>(), go->transform());
    EXPECT_EQ(go->GetComponent<Both>(), both);

    // Asked twice: the second answer comes from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        Scored* scored = go->GetComponent<Scored>();
        ASSERT_EQ(scored, static_cast<Scored*>(both)) << "round " << round;
        EXPECT_EQ(scored->Score(), 7);
        Named* named = go->GetComponent<Named>();
        ASSERT_EQ(named, static_cast<Named*>(both));
        EXPECT_STREQ(named->Label(), "both");
    }
    const auto all = go->GetComponents<Scored>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Score(), 7);
    EXPECT_EQ(all[1], static_cast<Scored*>(only));
    EXPECT_EQ(all[1]->Score(), 3);
}

TEST_F(ComponentLookupTest, NoMatchStaysNoMatch) {
    auto* go = Make("plain");
    go->AddComponent<Plain>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Derived>(), nullptr);
        EXPECT_EQ(go->GetComponent<Scored>(), nullptr);
        EXPECT_EQ(go->GetComponent<Both>(), nullptr);
    }
    // A later object of a matching type is still found.
    auto* other = Make("other");
    auto* both = other->AddComponent<Both>();
    EXPECT_EQ(other->GetComponent<Scored>(), static_cast<Scored*>(both));
    EXPECT_EQ(go->GetComponent<Scored>(), nullptr);
}

TEST_F(ComponentLookupTest, WorldFindsReturnTheInterfacePart) {
    for (int i = 0; i < 3; ++i) Make("plain")->AddComponent<Plain>();
    auto* both = Make("both")->AddComponent<Both>();
    both->value = 11;
    auto* hidden = Make("hidden");
    hidden->AddComponent<Both>();
    hidden->SetActive(false);

    const auto scored = world->FindObjectsOfType<Scored>();
    ASSERT_EQ(scored.size(), 1u);
    EXPECT_EQ(scored[0]->Score(), 11);
    EXPECT_EQ(world->FindObjectsOfType<Scored>(true).size(), 2u);
    EXPECT_EQ(world->FindObjectOfType<Named>(), static_cast<Named*>(both));
    EXPECT_EQ(world->FindObjectsOfType<Plain>().size(), 3u);
}

}  // namespace component_lookup_test
