/*
 * Checks two toolkit components against a live world. The first half moves a small sphere in and
 * out of a box and records which CollisionEvent handlers fire, and in what order; Build must run
 * first, since it fills the pointers that MoveVisitor and the tests use. The second half checks
 * TransformComponent's directions, world scale and overridable position against the engine's own
 * transform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/WorldFixture.h"
#include "toolkit/CollisionEvent.h"
#include "toolkit/TransformComponent.h"

namespace collision_relay_test {

using engine::Vector3;

// Compares the length of the difference, not each axis, and a distance equal to eps already counts
// as apart.
bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) { return (a - b).magnitude() < eps; }

class CollisionRelay : public testing_support::WorldFixture {
protected:
    // A relay on a 2-unit box at the origin and a small body parked at x = -5 (kinematic for a trigger,
    // dynamic without gravity for a collision).
    void Build(bool trigger) {
        auto* zoneObject = Make("Zone");
        zone = zoneObject->AddComponent<engine::BoxCollider>();
        // The box spans -1 to 1 on each axis, while the parked sphere reaches no further than x =
        // -4.75, so nothing touches at the start.
        zone->size = {2, 2, 2};
        zone->isTrigger = trigger;
        relay = zoneObject->AddComponent<CollisionEvent>();
        visitor = Make("Visitor");
        visitor->transform()->SetPosition({-5, 0, 0});
        visitor->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        auto* body = visitor->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->isKinematic = trigger;
        // These frames pass before a test can subscribe, so nothing from the setup ends up in its
        // records.
        Step(2, 0.02f);
    }
    void MoveVisitor(Vector3 to) {
        visitor->transform()->SetPosition(to);
        // Clears any speed the solver gave a dynamic body while pushing it out of the box;
        // otherwise it would drift on from the new place.
        visitor->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero());
        Step(2, 0.02f);
    }

    // Null until Build has run. The objects belong to the world, so tests must not delete them.
    engine::BoxCollider* zone = nullptr;
    CollisionEvent* relay = nullptr;
    engine::GameObject* visitor = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CollisionRelay, TakesTheFirstColliderOfItsObject) {
    Build(true);
    EXPECT_EQ(relay->Collider(), zone);
    // An explicit null has to stick: the relay must not go back to searching its object for a
    // collider.
    relay->SetCollider(nullptr);
    EXPECT_EQ(relay->Collider(), nullptr);
    auto* bare = Make("Bare")->AddComponent<CollisionEvent>();
    EXPECT_EQ(bare->Collider(), nullptr);
}

TEST_F(CollisionRelay, WithoutSubscribersContactsChangeNothing) {
    Build(true);
    // Counts log lines of any kind, so even a harmless message about a missing subscriber would
    // fail the test.
    const size_t before = log.lines.size();
    MoveVisitor({0, 0, 0});
    MoveVisitor({-5, 0, 0});
    EXPECT_EQ(log.lines.size(), before);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(CollisionRelay, TriggerEntryAndExitReachTheirOwnHandlersInOrder) {
    Build(true);
    engine::Collider* entered = nullptr;
    relay->TriggerEnter.AddListener([&](engine::Collider* c) {
        entered = c;
        calls.push_back("enter1");
    });
    relay->TriggerEnter.AddListener([&](engine::Collider*) { calls.push_back("enter2"); });
    // The null check turns a missing collider into a plain "exit", which fails the comparison
    // below instead of crashing.
    relay->TriggerExit.AddListener([&](engine::Collider* c) { calls.push_back(c ? "exit:" + c->gameObject()->name() : "exit"); });
    MoveVisitor({0, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"enter1", "enter2"}));
    EXPECT_EQ(entered, visitor->GetComponent<engine::SphereCollider>());
    MoveVisitor({-5, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"enter1", "enter2", "exit:Visitor"}));
}

TEST_F(CollisionRelay, CollisionsAreRelayedWithTheEnginesRecord) {
    Build(false);
    std::vector<std::string> seen;
    relay->CollisionEnter.AddListener([&](const engine::Collision& c) { seen.push_back("enter:" + c.gameObject->name()); });
    relay->CollisionExit.AddListener([&](const engine::Collision&) { seen.push_back("exit"); });
    int stays = 0;
    // Stays are counted apart because their number depends on the physics steps run; in `seen`
    // they would break the exact comparison at the end.
    relay->CollisionStay.AddListener([&](const engine::Collision&) { ++stays; });
    // A solid contact must not also raise the trigger event; if it did, "trigger" would show up in
    // `seen`.
    relay->TriggerEnter.AddListener([&](engine::Collider*) { seen.push_back("trigger"); });
    MoveVisitor({0.5f, 0, 0});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "enter:Visitor");
    EXPECT_GE(stays, 1);
    MoveVisitor({-5, 0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"enter:Visitor", "exit"}));
}

TEST_F(CollisionRelay, ARemovedHandlerIsNoLongerCalled) {
    Build(true);
    int n = 0;
    const auto id = relay->TriggerEnter.AddListener([&](engine::Collider*) { ++n; });
    relay->TriggerEnter.RemoveListener(id);
    relay->TriggerEnter.RemoveListener(id);  // not there: nothing
    MoveVisitor({0, 0, 0});
    EXPECT_EQ(n, 0);
}

// A base whose position is read one unit above the transform.
class CollisionRelayRaised : public TransformComponent {
public:
    Vector3 Position() override { return TransformComponent::Position() + Vector3(0, 1, 0); }
};
ISLE_TYPE(CollisionRelayRaised) { type.Base<TransformComponent>(); }

class CachedTransform : public testing_support::WorldFixture {};

TEST_F(CachedTransform, DirectionsAndTheirOpposites) {
    auto* c = Make("T")->AddComponent<TransformComponent>();
    // Uses the component's implicit conversion to a transform pointer.
    engine::Transform* t = *c;
    EXPECT_EQ(t, c->transform());
    EXPECT_EQ(c->Transform(), c->transform());
    // Each opposite setter turns the object so that the main axis points the other way: back (0,
    // 0, 1) gives forward (0, 0, -1).
    c->SetBack({0, 0, 1});
    EXPECT_TRUE(Near(c->Forward(), {0, 0, -1}));
    c->SetLeft({0, 0, 1});
    EXPECT_TRUE(Near(c->Right(), {0, 0, -1}));
    c->SetDown({0, 0, -1});
    EXPECT_TRUE(Near(c->Up(), {0, 0, 1}));
    EXPECT_TRUE(Near(c->Up() + c->Down(), Vector3::zero()));
}

TEST_F(CachedTransform, WorldScaleUnderAScaledParentAndReparenting) {
    auto* parent = Make("Parent");
    parent->transform()->SetLocalScale({2, 1, 1});
    parent->transform()->SetPosition({3, 0, 0});
    auto* c = Make("Child")->AddComponent<TransformComponent>();
    // Placed before it is parented, so the position check below shows that SetParent keeps the
    // world position although the parent is moved and stretched.
    c->SetPosition({1, 2, 3});
    c->SetParent(parent->transform());
    EXPECT_EQ(c->Parent(), parent->transform());
    EXPECT_TRUE(Near(c->Position(), {1, 2, 3}));
    // World scale 2 on x under a parent scaled by 2 leaves a local x of 1; y and z stay at 2.
    c->SetScale({2, 2, 2});
    EXPECT_TRUE(Near(c->LocalScale(), {1, 2, 2}));
    EXPECT_TRUE(Near(c->Scale(), {2, 2, 2}));
}

TEST_F(CachedTransform, AnOverriddenPositionServesEveryCallerOfTheBase) {
    auto* o = Make("Raised");
    o->transform()->SetPosition({1, 1, 1});
    // Held through the base type on purpose: Position must dispatch to the override and give y = 1
    // + 1 = 2, while LocalPosition still reports the transform's own value.
    TransformComponent* base = o->AddComponent<CollisionRelayRaised>();
    EXPECT_TRUE(Near(base->Position(), {1, 2, 1}));
    EXPECT_TRUE(Near(base->LocalPosition(), {1, 1, 1}));
}

}  // namespace collision_relay_test
