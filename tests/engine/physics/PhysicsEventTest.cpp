/*
 * Runs a small physics world step by step and compares the callbacks that objects receive with
 * expected text lines. Listener components append to one log shared with the fixture, and StepLog
 * clears it, runs a step and returns the sorted result. Trigger tests start from Build, which sets
 * up a fixed zone and a movable visitor, then change something and step again. The collision test
 * reuses the same logging with its own floor and crate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/physics/Collision.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/physics/PhysicsTestWorld.h"

namespace physics_test {
using namespace engine;

// Writes "receiver:Event:other" for every physics callback it gets.
class PhysicsEventLog : public Behaviour {
public:
    // Shared with the fixture, so the log outlives a destroyed listener. It must be set before the
    // first callback, because Add dereferences it; Listen does that.
    std::shared_ptr<std::vector<std::string>> lines;
    // Copies of the collision data, kept so that a test can look at contacts after the step has
    // ended.
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { AddCollision("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { AddCollision("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { AddCollision("CollisionExit", c); }

private:
    void Add(const char* what, Collider* other) {
        // The receiver comes first and the other object last, so one contact gives two different
        // lines, one from each side.
        lines->push_back(gameObject()->name() + ":" + what + ":" + (other ? other->gameObject()->name() : "-"));
    }
    void AddCollision(const char* what, const Collision& c) {
        collisions.push_back(c);
        Add(what, c.collider.get());
    }
};
ISLE_TYPE(PhysicsEventLog) { type.Base<Behaviour>(); }

class PhysicsTriggerEvents : public PhysicsWorldFixture {
public:
    PhysicsEventLog* Listen(GameObject* go) {
        auto* log = go->AddComponent<PhysicsEventLog>();
        log->lines = lines;
        return log;
    }
    // Runs one step and returns what was logged in it, sorted.
    std::vector<std::string> StepLog() {
        // Clearing first means that anything logged between steps, for instance while a test moves
        // or disables something, isn't part of the result.
        lines->clear();
        Steps(1);
        auto out = *lines;
        // Sorting frees the expected lists from the order in which the two sides are called.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Places the visitor at x = -5, well clear of the zone, which reaches from -1 to 1. With a
    // radius of 0.25 the sphere overlaps once its centre is closer than 1.25 to the middle: -1.1
    // is inside, 1.5 is outside.
    void Build(bool kinematicVisitor) {
        zone = Box("zone", {0, 0, 0}, {2, 2, 2});
        zone->isTrigger = true;
        Listen(zone->gameObject());
        visitor = Object("visitor", {-5, 0, 0});
        visitor->AddComponent<SphereCollider>()->radius = 0.25f;
        auto* rb = Body(visitor, kinematicVisitor);
        // Without gravity a dynamic visitor stays where the test puts it, so the same positions
        // serve both body kinds.
        rb->useGravity = false;
        Listen(visitor);
    }
    void MoveVisitor(float x) { visitor->transform()->SetPosition({x, 0, 0}); }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    BoxCollider* zone = nullptr;
    GameObject* visitor = nullptr;
};

using Lines = std::vector<std::string>;
const Lines kNone;
// The expected lists must be written in sorted order, visitor before zone, to match what StepLog
// returns.
const Lines kEnter{"visitor:TriggerEnter:zone", "zone:TriggerEnter:visitor"};
const Lines kStay{"visitor:TriggerStay:zone", "zone:TriggerStay:visitor"};
const Lines kExit{"visitor:TriggerExit:zone", "zone:TriggerExit:visitor"};

// The action runs before the step, and expected is what that one step logs.
struct TriggerStep {
    std::function<void(PhysicsTriggerEvents&)> action;
    Lines expected;
};
struct TriggerCase {
    const char* name;
    bool kinematic;
    std::vector<TriggerStep> steps;
};

auto Move(float x) {
    return [x](PhysicsTriggerEvents& t) { t.MoveVisitor(x); };
}
// For steps where time passes without a change, to show that contacts stay or remain silent.
void Nothing(PhysicsTriggerEvents&) {}

TEST_F(PhysicsTriggerEvents, SequencesOfEnterStayExit) {
    // Moving out of the zone gives an exit, but switching off a collider or its object while
    // inside gives none in the next step, and switching it back on gives a new enter.
    // Object::Destroy takes effect late: the step after the call still logs a stay, and the one
    // after that nothing.
    const TriggerCase cases[] = {
        {"walk in and out",
         true,
         {{Move(-2), kNone}, {Move(-1.1f), kEnter}, {Move(-0.5f), kStay}, {Move(1.5f), kExit}, {Nothing, kNone}}},
        {"dynamic body walks in", false, {{Move(-1.2f), kEnter}, {Nothing, kStay}, {Move(3), kExit}}},
        {"teleport out", true, {{Move(0), kEnter}, {Move(50), kExit}, {Nothing, kNone}, {Move(0), kEnter}}},
        {"trigger off and on while inside",
         true,
         {{Move(0), kEnter},
          {[](auto& t) { t.zone->SetEnabled(false); }, kNone},
          {Nothing, kNone},
          {[](auto& t) { t.zone->SetEnabled(true); }, kEnter},
          {Nothing, kStay}}},
        {"visitor collider off and on",
         true,
         {{Move(0), kEnter},
          {[](auto& t) { t.visitor->template GetComponent<SphereCollider>()->SetEnabled(false); }, kNone},
          {[](auto& t) { t.visitor->template GetComponent<SphereCollider>()->SetEnabled(true); }, kEnter}}},
        {"deactivate and reactivate inside",
         true,
         {{Move(0), kEnter},
          {[](auto& t) { t.visitor->SetActive(false); }, kNone},
          {Nothing, kNone},
          {[](auto& t) { t.visitor->SetActive(true); }, kEnter}}},
        {"listener disabled inside: its object is active, so contacts go on",
         true,
         {{Move(0), kEnter},
          {[](auto& t) { t.visitor->template GetComponent<PhysicsEventLog>()->SetEnabled(false); }, kStay},
          {Move(50), kExit},
          {Move(0), kEnter}}},
        {"destroyed inside", true, {{Move(0), kEnter}, {[](auto& t) { Object::Destroy(t.visitor); }, kStay}, {Nothing, kNone}}},
        {"made a trigger while overlapping",
         true,
         {{[](auto& t) {
               // The zone starts solid, and this overlap logs nothing. Turning it into a trigger
               // then has to raise the enter without any movement.
               t.zone->isTrigger = false;
               t.MoveVisitor(0);
           },
           kNone},
          {[](auto& t) { t.zone->isTrigger = true; }, kEnter}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.kinematic);
        // Lets the world take in the new objects while they are still apart, before the first
        // checked step.
        Steps(1);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].action(*this);
            EXPECT_EQ(StepLog(), c.steps[i].expected) << "step " << i;
        }
        std::vector<Ptr<GameObject>> all;
        // Handles are gathered before anything is destroyed, so the loop doesn't walk the world's
        // own list while it changes. The null check skips an object that has gone by the time its
        // turn comes.
        for (auto* go : world->AllGameObjects(true)) all.emplace_back(go);
        for (auto& go : all)
            if (go) Object::DestroyImmediate(go.get());
        // These raw pointers refer to destroyed objects now; the next Build sets them again.
        zone = nullptr;
        visitor = nullptr;
    }
}

TEST_F(PhysicsTriggerEvents, ParentMovedIntoTheTriggerCarriesTheChild) {
    Build(true);
    auto* carrier = Object("carrier", {-5, 0, 0});
    visitor->transform()->SetParent(carrier->transform());
    Steps(1);
    // The visitor's own transform isn't touched. Moving the carrier from -5 to 0 brings the child
    // to 0 as well, and the step must notice it.
    carrier->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(StepLog(), kEnter);
}

// A wait for the physics step resumes after that step: the body has moved and its contacts are out.
Routine WatchAfterFixedStep(Rigidbody* body, std::shared_ptr<std::vector<std::string>> lines, std::vector<std::string>* seen) {
    // Parameters are copied into the coroutine frame, so the log stays alive across the wait. body
    // and seen are plain pointers and must outlive the routine; here both last until the test
    // ends.
    co_await WaitForFixedUpdate{};
    seen->push_back("y=" + std::to_string(body->position().y) + " lines=" + std::to_string(lines->size()));
}

TEST_F(PhysicsTriggerEvents, FixedStepWaitResumesAfterTheSimulationAndItsContacts) {
    Build(false);
    Rigidbody* body = visitor->GetComponent<Rigidbody>();
    // Gravity is switched on so that the step visibly changes y. A resume before the simulation
    // would report the old height.
    body->useGravity = true;
    MoveVisitor(0);
    const Vector3 before = body->position();
    std::vector<std::string> seen;
    struct Probe : Behaviour {};
    auto* host = Make("host")->AddComponent<Probe>();
    host->StartCoroutine(WatchAfterFixedStep(body, lines, &seen));
    lines->clear();
    Steps(1);
    const float yInStep = body->position().y;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_LT(yInStep, before.y) << "gravity moved the body in the step";
    // Both strings are built with std::to_string from the same height, so an exact comparison
    // works. The count of 2 stands for the enter on the visitor and the one on the zone.
    EXPECT_EQ(seen[0], "y=" + std::to_string(yInStep) + " lines=2") << "the routine saw the stepped body and both enters";
}

TEST_F(PhysicsTriggerEvents, TriggersNeedARigidBody) {
    // A static trigger and a static collider overlap: no events either way.
    Build(true);
    // Immediate removal matters, since a deferred one could leave the body in place for the next
    // step.
    Object::DestroyImmediate(visitor->GetComponent<Rigidbody>());
    MoveVisitor(0);
    EXPECT_EQ(StepLog(), kNone);
    EXPECT_EQ(StepLog(), kNone);
}

TEST_F(PhysicsTriggerEvents, BodyObjectHearsItsChildCollidersEvents) {
    Build(true);
    // The visitor's collider moves to a child; the body's object still hears the events.
    Object::DestroyImmediate(visitor->GetComponent<SphereCollider>());
    auto* part = Object("part", {-5, 0, 0});
    part->AddComponent<SphereCollider>()->radius = 0.25f;
    part->transform()->SetParent(visitor->transform());
    Steps(1);
    MoveVisitor(0);
    // The two lines name different objects: the event is delivered to the visitor, which owns the
    // body, but the zone is told about part, which owns the collider.
    EXPECT_EQ(StepLog(), (Lines{"visitor:TriggerEnter:zone", "zone:TriggerEnter:part"}));
}

TEST_F(PhysicsTriggerEvents, IgnoredLayersRaiseNoTriggerEvents) {
    Build(true);
    visitor->SetLayer(9);
    // The zone is on layer 0. The setting is made through a static call and not on the fixture's
    // world, and the call with false further down takes it back.
    Physics::IgnoreLayerCollision(0, 9);
    MoveVisitor(0);
    EXPECT_EQ(StepLog(), kNone);
    Physics::IgnoreLayerCollision(0, 9, false);
    // Nothing has moved since the ignored step, so lifting the rule alone has to produce the
    // enter.
    EXPECT_EQ(StepLog(), kEnter);
}

class PhysicsThrowingListener : public Behaviour {
public:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTriggerEvents, CallbackExceptionIsReportedAndOthersStillHear) {
    // The exception below is intended, so the fixture is told to expect callback errors.
    expectCallbackErrors = true;
    Build(true);
    zone->gameObject()->AddComponent<PhysicsThrowingListener>();
    MoveVisitor(0);
    // The zone has both a logger and the throwing listener, and the throw must not cost either
    // side its line. It is counted once, because just one listener throws.
    EXPECT_EQ(StepLog(), kEnter);
    EXPECT_EQ(world->callbackErrors(), 1);
}

// Inherits the logging helpers but doesn't call Build, so zone and visitor stay null in its test.
class PhysicsCollisionEvents : public PhysicsTriggerEvents {};

TEST_F(PhysicsCollisionEvents, BoxLandsStaysAndLeaves) {
    auto* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* floorLog = Listen(floor->gameObject());
    auto* crate = Box("crate", {0, 1, 0}, {1, 1, 1});
    Body(crate->gameObject());
    auto* crateLog = Listen(crate->gameObject());

    int enters = 0, steps = 0;
    // The crate starts half a unit above the floor, and the step of first contact depends on the
    // simulation, so the loop steps until the enter shows up, at most 100 times.
    while (enters == 0 && steps++ < 100) {
        auto l = StepLog();
        enters = static_cast<int>(std::count(l.begin(), l.end(), "crate:CollisionEnter:floor"));
        if (enters) {
            EXPECT_EQ(l, (Lines{"crate:CollisionEnter:floor", "floor:CollisionEnter:crate"}));
        }
    }
    // Stops the test if there was no landing; back() on an empty list would be undefined.
    ASSERT_EQ(enters, 1);
    // A reference into the listener's vector. The next step appends to that vector and may move
    // its storage, so hit is read before the next StepLog and not after.
    const Collision& hit = crateLog->collisions.back();
    EXPECT_EQ(hit.gameObject.get(), floor->gameObject());
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);  // away from the floor, towards the crate
    EXPECT_GT(hit.relativeVelocity.y, 1.0f);                // the floor rises towards the falling crate
    // The same contact seen from the floor has the opposite normal.
    EXPECT_NEAR(floorLog->collisions.back().GetContact(0).normal.y, -1.0f, 1e-3f);

    EXPECT_EQ(StepLog(), (Lines{"crate:CollisionStay:floor", "floor:CollisionStay:crate"}));
    // Lifting the crate to height 5 ends the contact; one further step of falling is too short to
    // reach the floor again, so the last log is empty.
    crate->transform()->SetPosition({0, 5, 0});
    EXPECT_EQ(StepLog(), (Lines{"crate:CollisionExit:floor", "floor:CollisionExit:crate"}));
    EXPECT_EQ(StepLog(), kNone);
}

}  // namespace physics_test
