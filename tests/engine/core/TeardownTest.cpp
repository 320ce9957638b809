// Destroying many objects at once (a scene unloaded, a world torn down, a frame's destroys): every
// callback still runs once, and finds made from inside destroy callbacks never return what is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "support/WorldFixture.h"

namespace teardown_test {

using engine::Behaviour;
using engine::GameObject;
using engine::Ptr;

struct Counts {
    int updates = 0;
    int destroys = 0;
    int foundGone = 0;
};
Counts& Tally() {
    static Counts counts;
    return counts;
}

class Ticker : public Behaviour {
public:
    void Update() override { ++Tally().updates; }
    void OnDestroy() override {
        ++Tally().destroys;
        // Whatever the finds return must still be alive.
        for (Ticker* t : engine::FindObjectsOfType<Ticker>(true))
            if (t->IsGone()) ++Tally().foundGone;
    }
};

// Destroys another object from its own destroy callback.
class Chain : public Ticker {
public:
    Ptr<GameObject> next;
    void OnDestroy() override {
        Ticker::OnDestroy();
        if (GameObject* n = next.get()) engine::Object::DestroyImmediate(n);
    }
};

class TeardownTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Tally() = {};
    }
};

TEST_F(TeardownTest, UnloadingASceneRunsEveryCallbackOnceAndLeavesNothingBehind) {
    engine::Scene* home = world->ActiveScene();
    engine::Scene* island = world->CreateScene("island");
    island->SetLoaded(true);
    world->SetActiveScene(island);
    std::vector<Chain*> chains;
    for (int i = 0; i < 40; ++i) {
        auto* root = engine::GameObject::Create("root", island);
        chains.push_back(root->AddComponent<Chain>());
        for (int c = 0; c < 3; ++c) {
            auto* child = engine::GameObject::Create("child", island);
            child->transform()->SetParent(root->transform());
            child->AddComponent<Ticker>();
        }
    }
    // Each root takes the next one down with it: destroys nested inside destroys.
    for (size_t i = 0; i + 1 < chains.size(); ++i) chains[i]->next = chains[i + 1]->gameObject();
    world->SetActiveScene(home);
    auto* survivor = Make("survivor")->AddComponent<Ticker>();
    Step();
    ASSERT_EQ(Tally().updates, 161);

    world->UnloadSceneNow(island);
    EXPECT_EQ(Tally().destroys, 160);
    EXPECT_EQ(Tally().foundGone, 0);
    const auto left = world->FindObjectsOfType<Ticker>(true);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], survivor);

    Tally().updates = 0;
    Step();
    EXPECT_EQ(Tally().updates, 1);
}

TEST_F(TeardownTest, AFramesDestroysAndNewObjectsMix) {
    std::vector<Ptr<GameObject>> objects;
    for (int i = 0; i < 30; ++i) {
        auto* go = Make("ticker");
        go->AddComponent<Ticker>();
        objects.emplace_back(go);
    }
    Step();
    for (size_t i = 0; i < objects.size(); i += 2) engine::Object::Destroy(objects[i].get());
    Step();
    EXPECT_EQ(Tally().destroys, 15);
    EXPECT_EQ(Tally().foundGone, 0);
    // New objects may take the freed places; the finds and the frame see each exactly once.
    for (int i = 0; i < 15; ++i) Make("fresh")->AddComponent<Ticker>();
    EXPECT_EQ(world->FindObjectsOfType<Ticker>().size(), 30u);
    Tally().updates = 0;
    Step();
    EXPECT_EQ(Tally().updates, 30);
    for (size_t i = 1; i < objects.size(); i += 2) EXPECT_TRUE(objects[i]) << i;
}

TEST_F(TeardownTest, TearingTheWorldDownRunsEveryDestroy) {
    for (int i = 0; i < 200; ++i) Make("ticker")->AddComponent<Ticker>();
    Step();
    world.reset();
    EXPECT_EQ(Tally().destroys, 200);
    EXPECT_EQ(Tally().foundGone, 0);
}

}  // namespace teardown_test
