// Magnet, spin keeper, speed cap, sphere tracker and movement tracker; trajectory preview and the
// stepped rotation on tap.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "modules/AutoTorque.h"
#include "modules/ClampRigidbodySpeed.h"
#include "modules/Magnet.h"
#include "modules/MaxDepenetrationVelocity.h"
#include "modules/MovementDirectionTracker.h"
#include "modules/ObjectsInSphereTracker.h"
#include "modules/RotateByStepsOnTap.h"
#include "modules/Trajectory.h"
#include "support/WorldFixture.h"

namespace modules_test {

using namespace Addons::Modules;
using engine::Vector3;

// Tests the components that act on a Rigidbody or track positions. Bodies have gravity off by
// default, so a change in velocity comes from the module under test.
class RigidbodyModulesTest : public testing_support::WorldFixture {
protected:
    static constexpr float kStep = 0.02f;
    engine::Rigidbody* Body(const std::string& name, Vector3 at, bool gravity = false) {
        auto* go = Make(name);
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->useGravity = gravity;
        go->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        return rb;
    }
    // Adds the component while the object is inactive, so its start-up code runs at
    // SetActive(true) with the settings already assigned. Fill in magnetSettings before calling
    // this, since the collider radius is taken from it at that moment.
    Magnet* MakeMagnet() {
        auto* go = Make("Magnet");
        go->AddComponent<engine::SphereCollider>()->isTrigger = true;
        go->SetActive(false);
        auto* magnet = go->AddComponent<Magnet>();
        magnet->settings = &magnetSettings;
        go->SetActive(true);
        return magnet;
    }
    MagnetSettings magnetSettings;
};

TEST_F(RigidbodyModulesTest, MagnetPullsAndReportsTheCentreEveryStep) {
    magnetSettings.radius = 5;
    magnetSettings.attractingForceInCenter = 10;
    // A flat curve makes the force the same at every distance up to 10, so the body at distance 3
    // is pulled at full strength.
    magnetSettings.attractingForceByDistFromCenterCurve = engine::AnimationCurve{engine::Keyframe(0, 1), engine::Keyframe(10, 1)};
    magnetSettings.reachedCenterThreshold = 0.05f;
    magnetSettings.changeLayerOnReachedCenter = true;
    magnetSettings.layerToSwapToAfterReachingCenter = 1 << 12;  // a mask naming layer 12
    Magnet* magnet = MakeMagnet();
    EXPECT_EQ(magnet->collider->radius, 5);
    int reached = 0;
    magnet->AttractableObjectReachedCenter.AddListener([&](engine::Collider*) { ++reached; });

    engine::Rigidbody* far = Body("Far", {3, 0, 0});
    engine::Rigidbody* centre = Body("Centre", {0, 0, 0});
    Step(5, kStep);
    EXPECT_LT(far->velocity().x, 0) << "pulled towards the centre";
    // A body exactly at the centre has no direction to be pulled in. Dividing by its distance of 0
    // would turn the velocity into NaN.
    EXPECT_EQ(centre->velocity(), Vector3::zero()) << "no force at the centre itself";
    // The event repeats in each step while the body stays within the threshold, not just on
    // arrival. Five steps were run, and one is allowed to pass before the first report.
    EXPECT_GE(reached, 4);
    EXPECT_EQ(centre->gameObject()->layer(), 12);

    // A collider with no body (seen when the magnet itself has one) is told about once, not pulled.
    auto* still = Make("Static")->AddComponent<engine::BoxCollider>();
    // The callback is called by hand three times, and the single log entry shows that the warning
    // is not repeated.
    for (int i = 0; i < 3; ++i) magnet->OnTriggerStay(still);
    EXPECT_EQ(log.Count("has no rigid body"), 1);
    EXPECT_EQ(magnetSettings.LayerIndexToSwapTo(), 12);
    // An empty mask names no layer, which is reported as -1 so that it cannot be mistaken for
    // layer 0.
    magnetSettings.layerToSwapToAfterReachingCenter = 0;
    EXPECT_EQ(magnetSettings.LayerIndexToSwapTo(), -1);
}

TEST_F(RigidbodyModulesTest, SpinIsCappedAlongTheSpinAxisOnly) {
    AutoTorqueSettings s;
    s.axisToSpinAround = {0, -1, 0};
    s.maxAngularVelocity = 5;
    s.torquePerSec = 50;
    engine::Rigidbody* rb = Body("Spinner", {0, 0, 0});
    rb->gameObject()->SetActive(false);
    auto* torque = rb->gameObject()->AddComponent<AutoTorque>();
    torque->settings = &s;
    rb->gameObject()->SetActive(true);
    // The body's own limit is raised far above the speeds used here, so only the module can bring
    // 6 down to 5.
    rb->maxAngularVelocity = 100;

    // The axis points down, so -6 about y is a spin of 6 along it. That is over the cap of 5 and
    // is cut to -5.
    rb->SetAngularVelocity({0, -6, 0});
    torque->FixedUpdate();
    EXPECT_EQ(rb->angularVelocity(), (Vector3{0, -5, 0}));
    // A wobble about x does not count as spin about y.
    rb->SetAngularVelocity({8, -4, 0});
    // The whole angular velocity has a length of about 8.9, yet only 4 of it lies along the axis,
    // which is under the cap. FixedUpdate is called without a physics step, so the torque it adds
    // has not changed the velocity yet.
    torque->FixedUpdate();
    EXPECT_EQ(rb->angularVelocity(), (Vector3{8, -4, 0})) << "torque added, no cap";
}

TEST_F(RigidbodyModulesTest, CustomPivotIsInTheBodysOwnFrame) {
    AutoTorqueSettings s;
    auto* pivot = Make("Pivot");
    pivot->transform()->SetPosition({1, 0, 0});
    engine::Rigidbody* rb = Body("Turned", {0, 0, 0});
    // The quarter turn makes the body's axes differ from the world's. A pivot stored in world
    // coordinates without conversion would end up on the z axis instead of at x = 1.
    rb->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    rb->gameObject()->SetActive(false);
    auto* torque = rb->gameObject()->AddComponent<AutoTorque>();
    torque->settings = &s;
    torque->setCustomRotationPivot = true;
    torque->transformToRotateAround = pivot->transform();
    rb->gameObject()->SetActive(true);
    EXPECT_NEAR((rb->worldCenterOfMass() - Vector3{1, 0, 0}).magnitude(), 0, 1e-4f);
}

TEST_F(RigidbodyModulesTest, SpeedCapKeepsTheDirection) {
    ClampRigidbodySpeedSettings s;
    s.maxSpeed = 2;
    engine::Rigidbody* rb = Body("Fast", {0, 0, 0});
    rb->gameObject()->SetActive(false);
    rb->gameObject()->AddComponent<ClampRigidbodySpeed>()->clampRigidbodySpeedSettings = &s;
    rb->gameObject()->SetActive(true);
    // The speed is 50, from sides 30 and 40. Capped to 2 it becomes (0, 1.2, 1.6), which keeps the
    // z to y ratio of 4 to 3.
    rb->SetVelocity({0, 30, 40});
    Step(1, kStep);
    EXPECT_NEAR(rb->velocity().magnitude(), 2, 1e-3f);
    EXPECT_NEAR(rb->velocity().z / rb->velocity().y, 4.0f / 3.0f, 1e-3f);
}

TEST_F(RigidbodyModulesTest, SphereTrackerQueriesOncePerStepAndCuts) {
    auto* go = Make("Tracker");
    go->SetActive(false);
    auto* tracker = go->AddComponent<ObjectsInSphereTracker>();
    tracker->maxCollidersTriggerCount = 3;
    tracker->sphereRadius = 2;
    go->SetActive(true);
    // All five boxes sit at the origin inside the sphere, two more than the array of three can
    // hold.
    for (int i = 0; i < 5; ++i) Make("In" + std::to_string(i))->AddComponent<engine::BoxCollider>();
    Step(1, kStep);
    EXPECT_EQ(tracker->CollidersInSphereCount(), 3) << "cut to the array";
    // Read twice in one step: the same answer though something moved out.
    engine::Collider* first = tracker->CollidersInSphere()[0];
    // The query result is kept for the rest of the physics step, so a collider moved far away is
    // still listed until the next one.
    first->transform()->SetPosition({50, 0, 0});
    EXPECT_EQ(tracker->CollidersInSphere()[0], first);
    // The count only limits the view of the stored results: 99 is held to the three found and -2
    // becomes 0.
    tracker->SetCollidersInSphereCount(99);
    EXPECT_EQ(tracker->CollidersInSphere().size(), 3u) << "no reading past the results";
    tracker->SetCollidersInSphereCount(-2);
    EXPECT_EQ(tracker->CollidersInSphere().size(), 0u);

    // A scale of 0 stores the radius as given.
    tracker->scaleAffectsRadius = true;
    // The setter divides by the object's scale so that the world radius comes out as asked. A
    // scale of 0 would make that an infinite value.
    go->transform()->SetLocalScale({0, 0, 0});
    tracker->SetSphereRadius(4);
    EXPECT_TRUE(std::isfinite(tracker->sphereRadius));
    go->transform()->SetLocalScale({2, 1, 1});
    tracker->SetSphereRadius(4);
    // With a scale of 2 on x, the radius 4 is stored as 4 / 2 = 2, and the getter multiplies it
    // back to 4.
    EXPECT_EQ(tracker->sphereRadius, 2);
    EXPECT_EQ(tracker->SphereRadius(), 4);
}

TEST_F(RigidbodyModulesTest, MovementTrackerStartsWithoutAJump) {
    auto* go = Make("Walker");
    go->transform()->SetPosition({10, 0, 0});
    auto* tracker = go->AddComponent<MovementDirectionTracker>();
    Step();
    // The first frame takes the current position as its starting point. Measured from the origin,
    // the direction would be (10, 0, 0).
    EXPECT_EQ(tracker->MovementDirection(), Vector3::zero());
    go->transform()->SetPosition({12, 0, 0});
    Step();
    // The direction is the plain difference between frames, 12 - 10 = 2, not divided by the frame
    // time.
    EXPECT_EQ(tracker->MovementDirection(), (Vector3{2, 0, 0}));
    EXPECT_EQ(tracker->NormalizedMovementDirection(), (Vector3{1, 0, 0}));
}

// Holds the settings and the template objects that a preview copies. The templates are inactive so
// that they do not appear in the scene themselves.
class TrajectoryTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        dotTemplate = Make("Dot");
        dotTemplate->SetActive(false);
        lineTemplate = Make("Line");
        lineTemplate->AddComponent<engine::LineRenderer>();
        lineTemplate->SetActive(false);
        cursorTemplate = Make("Cursor");
        cursorTemplate->SetActive(false);
        settings.dotPrefab = dotTemplate;
        settings.linePrefab = lineTemplate;
        settings.landingPointCursorPrefab = cursorTemplate;
    }
    // Dots, line and cursor are built from the settings on activation, so a test sets its options
    // first. Later changes need UpdateBySettings.
    Trajectory* Preview() {
        auto* go = Make("Preview");
        go->SetActive(false);
        auto* t = go->AddComponent<Trajectory>();
        t->settings = &settings;
        go->SetActive(true);
        return t;
    }
    TrajectorySettings settings;
    engine::GameObject* dotTemplate = nullptr;
    engine::GameObject* lineTemplate = nullptr;
    engine::GameObject* cursorTemplate = nullptr;
};

TEST_F(TrajectoryTest, DefaultsCoverNearlyThreeSecondsOfFlight) {
    Trajectory* t = Preview();
    ASSERT_EQ(t->trajectoryPositions.size(), 150u);
    ASSERT_EQ(t->dots.size(), 150u);
    t->UpdateTrajectory({0, 0, 0}, {1, 10, 0});
    EXPECT_EQ(t->trajectoryPositions[0], Vector3::zero());
    // The 150 points are 0.02 s apart and the first is at time 0, so the last is at 149 * 0.02 =
    // 2.98 s. At a speed of 1 along x, that is also its x.
    EXPECT_NEAR(t->trajectoryPositions.back().x, 2.98f, 1e-4f);
    const float time = 2.98f;
    EXPECT_NEAR(t->trajectoryPositions.back().y, 10 * time - 9.81f * time * time / 2, 1e-2f);
    EXPECT_EQ(t->dots.back()->position(), t->trajectoryPositions.back());
}

TEST_F(TrajectoryTest, StraightUpLaunchGivesFinitePointsAndNoFlightTime) {
    Trajectory* t = Preview();
    t->UpdateTrajectory({0, 1, 0}, {0, 5, 0});
    for (const Vector3& p : t->trajectoryPositions) {
        EXPECT_TRUE(std::isfinite(p.y));
        EXPECT_EQ(p.x, 0);
    }
    // Flight time is horizontal distance over horizontal speed. With no horizontal speed the
    // result is 0 rather than a division by zero.
    EXPECT_EQ(t->CalculateFlightTime(3, {0, 5, 0}), 0);
    float flight = -1;
    settings.rawDesiredRotationPerSecInAir = 400;
    // Twelve units at a horizontal speed of 10 take 1.2 s, and 400 degrees per second gives 480.
    // The result is the next multiple of 360 above that, 720, not the nearest one.
    EXPECT_FLOAT_EQ(t->CalculateRotationAmountPerFlight({0, 0, 0}, {12, 0, 0}, {10, 5, 0}, 0, flight), 720);
    EXPECT_FLOAT_EQ(flight, 1.2f);
}

TEST_F(TrajectoryTest, LineModeRemovesTheDotsAndOneDotTakesTheCurveStart) {
    // With a single dot there is no span between first and last, so placing it on the alpha curve
    // by index / (count - 1) would mean 0 / 0.
    settings.pointsAmountToSimulate = 1;
    settings.lerpDotsMaterialAlpha = true;
    settings.lerpAlphaCurve = engine::AnimationCurve{engine::Keyframe(0, 0.3f), engine::Keyframe(1, 1)};
    Trajectory* t = Preview();
    ASSERT_EQ(t->dots.size(), 1u);
    // A Ptr tests false once its target has been destroyed, so this copy can show that the old dot
    // is really gone and not just dropped from the list.
    const engine::Ptr<engine::Transform> dot = t->dots[0];
    settings.useLineRendererInsteadOfDots = true;
    settings.pointsAmountToSimulate = 20;
    t->UpdateBySettings();
    Step();
    EXPECT_TRUE(t->dots.empty());
    EXPECT_FALSE(dot) << "the old dot is gone, not frozen on screen";
    ASSERT_TRUE(t->lineRenderer);
    EXPECT_EQ(t->lineRenderer->positionCount(), 20);
}

TEST_F(TrajectoryTest, LandingCursorMarksTheFirstHitAndStaysOnAMiss) {
    settings.showLandingPoint = true;
    settings.pointsAmountToSimulate = 100;
    auto* ground = Make("Ground");
    ground->transform()->SetPosition({0, -1, 0});
    ground->AddComponent<engine::BoxCollider>()->center = Vector3::zero();
    // The box is 1 high and centred at y = -1, so its top, where the cursor should land, is at
    // -0.5.
    ground->transform()->SetLocalScale({100, 1, 100});
    // Runs one physics step so that the ground is in the physics world before the preview looks
    // for a hit.
    Step(1, 0.02f);
    Trajectory* t = Preview();
    ASSERT_TRUE(t->landingPointCursor);
    t->UpdateTrajectory({0, 2, 0}, {2, 0, 0});
    const Vector3 mark = t->landingPointCursor->position();
    EXPECT_NEAR(mark.y, -0.5f, 1e-3f);
    // The 100 points cover 1.98 s, a fall of about 19 units, so from a height of 200 the path ends
    // far above the ground. The cursor then keeps its last place.
    t->UpdateTrajectory({0, 200, 0}, {2, 0, 0});  // never comes down to the ground
    EXPECT_EQ(t->landingPointCursor->position(), mark);
}

TEST_F(RigidbodyModulesTest, EachTapSwitchesLegsOncePerStep) {
    RotateByStepsOnTapSettings s;
    s.distanceBetweenLegs = 2;
    s.axisToSpinAround = {0, 1, 0};
    engine::Rigidbody* rb = Body("Walker", {0, 0, 0});
    rb->gameObject()->SetActive(false);
    auto* walker = rb->gameObject()->AddComponent<RotateByStepsOnTap>();
    walker->settings = &s;
    std::vector<Vector3> shifts;
    // The listener is added before activation because the first shift is sent during start-up and
    // would otherwise be missed.
    walker->CenterOfMassChanged.AddListener([&](Vector3 v) { shifts.push_back(v); });
    rb->gameObject()->SetActive(true);
    Step(1, kStep);
    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_TRUE(walker->constraintIsOnLeftLeg);
    auto& input = engine::InputSystem::Get();
    // Four frames of 0.004 s add up to 0.016 s, less than a physics step, so both taps are waiting
    // when the next step runs. Two switches would lead back to the left leg, so ending on the
    // right one proves there was just one.
    for (int tap = 0; tap < 2; ++tap) {  // two taps in frames with no physics step between
        input.Queue(engine::InputEvent::PointerDown({10, 10}));
        Step(1, 0.004f);
        input.Queue(engine::InputEvent::PointerUp({10, 10}));
        Step(1, 0.004f);
    }
    Step(1, kStep);
    ASSERT_EQ(shifts.size(), 2u);
    EXPECT_FALSE(walker->constraintIsOnLeftLeg);
    EXPECT_EQ(shifts[1], -shifts[0]) << "the other leg";
    // Each leg is half the distance of 2 from the middle, so the shift has length 1.
    EXPECT_NEAR(shifts[0].magnitude(), 1, 1e-5f);
}

}  // namespace modules_test
