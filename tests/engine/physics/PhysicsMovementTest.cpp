/*
 * Runs bodies through the physics step and checks where they end up: first a capsule driven by
 * velocity, then falling, kinematic and compound bodies. The movement tests share a floor and a
 * character built in SetUp; a test picks a walk vector and calls Steps, and the walker writes that
 * vector into the body on every fixed step. The remaining tests build their own scenes from the
 * Box, Object and Body helpers. Expected positions follow from the 0.02 s step, so 50 steps make
 * one second.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/physics/PhysicsTestWorld.h"

namespace physics_test {
using namespace engine;

// Sets the body's horizontal velocity every fixed step and leaves the vertical one to gravity.
class PhysicsWalker : public Behaviour {
public:
    // Units per second. Its y is ignored, because FixedUpdate passes the body's own vertical speed
    // through.
    Vector3 walk;
    void FixedUpdate() override {
        // The result is used directly, so the object must carry a Rigidbody before the first fixed
        // step.
        auto* rb = GetComponent<Rigidbody>();
        rb->SetVelocity({walk.x, rb->velocity().y, walk.z});
    }
};
ISLE_TYPE(PhysicsWalker) { type.Base<Behaviour>(); }

class PhysicsMovement : public PhysicsWorldFixture {
protected:
    // The 7 by 11 boxes cover x from -2.5 to 4.5 and z from -2.5 to 8.5, so a walk has to cross
    // the seams between them.
    void SetUp() override {
        PhysicsWorldFixture::SetUp();
        // A floor of unit boxes, top face at y = 0.
        for (int x = -2; x <= 4; ++x)
            for (int z = -2; z <= 8; ++z) Box("floor", {float(x), -0.5f, float(z)}, {1, 1, 1});
        // The capsule is 2 high and centred at y = 1, so it starts with its bottom exactly on the
        // floor.
        character = Object("character", {0, 1.0f, 0});
        auto* capsule = character->AddComponent<CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 2.0f;
        body = Body(character);
        // Keeps contacts from tipping the capsule over; the walking test compares the rotation
        // with identity exactly.
        body->constraints = RigidbodyConstraints::FreezeRotation;
        walker = character->AddComponent<PhysicsWalker>();
    }
    Vector3 Where() const { return character->transform()->position(); }

    GameObject* character = nullptr;
    Rigidbody* body = nullptr;
    PhysicsWalker* walker = nullptr;
};

TEST_F(PhysicsMovement, CapsuleWalksOnBoxesWithoutSinking) {
    walker->walk = {2, 0, 0};
    Steps(50);
    EXPECT_NEAR(Where().x, 2.0f, 0.25f);
    EXPECT_NEAR(Where().y, 1.0f, 0.05f);
    EXPECT_NEAR(Where().z, 0.0f, 0.01f);
    EXPECT_EQ(character->transform()->rotation(), Quaternion::identity());
}

TEST_F(PhysicsMovement, WallStopsTheCapsule) {
    Box("wall", {3, 1.5f, 3}, {1, 3, 12});  // face at x = 2.5
    walker->walk = {2, 0, 0};
    Steps(150);
    // Unhindered, 3 s at 2 units/s would reach x = 6. The face at 2.5 minus the radius 0.5 holds
    // the centre at 2.
    EXPECT_NEAR(Where().x, 2.0f, 0.03f);
    EXPECT_NEAR(Where().y, 1.0f, 0.05f);
}

TEST_F(PhysicsMovement, CapsuleSlidesAlongTheWall) {
    Box("wall", {3, 1.5f, 3}, {1, 3, 12});
    // The x part presses into the wall while the z part stays free. Without friction z would come
    // to about 6, still short of the floor's end at 8.5.
    walker->walk = {2, 0, 2};
    Steps(150);
    EXPECT_NEAR(Where().x, 2.0f, 0.03f);
    EXPECT_GT(Where().z, 3.0f);  // kept moving along the wall
    EXPECT_NEAR(Where().y, 1.0f, 0.05f);
}

TEST_F(PhysicsMovement, WalkingOffTheEdgeFalls) {
    walker->walk = {4, 0, 0};
    // At 4 units/s the centre passes the edge at x = 4.5 after about 1.1 s, which leaves nearly
    // 0.9 s of the 2 s for falling.
    Steps(100);
    EXPECT_LT(Where().y, -1.0f);
}

TEST_F(PhysicsMovement, FrozenAxisStaysFrozenAndCanBeReleased) {
    body->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX;
    const float x0 = Where().x;
    walker->walk = {3, 0, 1};
    // The impulse and the walker's x speed of 3 both act along the frozen axis, and the position
    // must still match exactly, without drift.
    body->AddForce({50, 0, 0}, ForceMode::Impulse);
    Steps(30);
    EXPECT_EQ(Where().x, x0);
    EXPECT_GT(Where().z, 0.3f);

    body->constraints = RigidbodyConstraints::FreezeRotation;  // switched at run time
    Steps(10);
    // The walker is still asking for 3 units/s, so 0.2 s gives about 0.6.
    EXPECT_GT(Where().x, x0 + 0.2f);
}

TEST_F(PhysicsMovement, FrozenHeightIgnoresGravity) {
    walker->walk = {};
    character->transform()->SetPosition({0, 3, 0});
    body->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY;
    Steps(20);
    EXPECT_EQ(Where().y, 3.0f);
    body->constraints = RigidbodyConstraints::FreezeRotation;
    // 0.4 s of free fall is about 0.8, so the capsule is still in the air above the floor when it
    // is checked.
    Steps(20);
    EXPECT_LT(Where().y, 3.0f);
}

class PhysicsBodies : public PhysicsWorldFixture {};

TEST_F(PhysicsBodies, DynamicBoxFallsAndRestsOnTheFloor) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    auto* rb = Body(crate->gameObject());
    // The crate's bottom has 2.5 to fall, which takes about 0.7 s; the rest of the 2 s lets it
    // settle until its speed is near zero.
    Steps(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(PhysicsBodies, GravityIsSettableAndPerBodySwitchable) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    auto* a = Body(Object("a", {0, 10, 0}));
    auto* b = Body(Object("b", {5, 10, 0}));
    b->useGravity = false;
    // Set before the first step, so the default gravity never acts on a and its y stays at 10.
    // Half of 2 times one second squared gives z = -1.
    Physics::SetGravity({0, 0, -2});
    Steps(50);  // one second
    EXPECT_NEAR(a->transform()->position().z, -1.0f, 0.05f);
    EXPECT_NEAR(a->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_EQ(b->transform()->position(), Vector3(5, 10, 0));
}

TEST_F(PhysicsBodies, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for 10 units along x on a 2 kg body
    } cases[] = {{ForceMode::Force, 10 / 2.0f * kStep},
                 {ForceMode::Acceleration, 10 * kStep},
                 {ForceMode::Impulse, 10 / 2.0f},
                 {ForceMode::VelocityChange, 10}};
    for (const auto& c : cases) {
        auto* rb = Body(Object("b", {0, 0, 0}));
        rb->mass = 2;
        rb->useGravity = false;
        Steps(1);
        // The force takes effect in the next step, so the velocity is read after it. Force gives
        // 10 / 2 * 0.02 = 0.1, while Impulse leaves out the time and gives 5.
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(PhysicsBodies, KinematicFollowsItsTransformAndMovePositionPushes) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* pusher = Box("pusher", {-2, 0.5f, 0}, {1, 1, 1});
    auto* kin = Body(pusher->gameObject(), true);
    auto* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Body(crate->gameObject());
    Steps(5);
    for (int i = 0; i < 50; ++i) {
        // 50 moves of 0.04 carry the pusher from x = -2 to 0. Its front face is then at 0.5, which
        // puts the centre of the unit crate near 1.
        kin->MovePosition(kin->position() + Vector3(2 * kStep, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_GT(crate->transform()->position().x, 0.9f);  // pushed ahead of the pusher

    pusher->transform()->SetPosition({-8, 0.5f, 0});  // teleport through the transform
    Steps(1);
    EXPECT_FALSE(Physics::CheckBox({-2, 0.5f, 0}, {0.1f, 0.1f, 0.1f}));
    // The query box spans heights 0.4 to 0.6, so the floor cannot be what it finds.
    EXPECT_TRUE(Physics::CheckBox({-8, 0.5f, 0}, {0.1f, 0.1f, 0.1f}));
}

TEST_F(PhysicsBodies, ChildColliderIsPartOfTheParentBody) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* root = Object("root", {0, 3, 0});
    auto* rb = Body(root);
    auto* child = Box("child", {2, 3, 0}, {1, 1, 1});
    // The collider exists before it gets its parent, so the body it belongs to has to follow the
    // change of hierarchy.
    child->transform()->SetParent(root->transform());
    Steps(100);
    EXPECT_EQ(child->attachedRigidbody(), rb);
    // The body rests on its child's box: the root was carried down with it.
    EXPECT_NEAR(child->transform()->position().y, 0.5f, 0.1f);
}

TEST_F(PhysicsBodies, NegativeScaleChildColliderLandsWhereItIsDrawn) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* root = Object("root", {0, 3, 0});
    root->transform()->SetLocalScale({-1, 1, 1});
    // The collider sits 2.5 to the side of the root, so any turn of the body would move it away
    // from the expected x.
    Body(root)->constraints = RigidbodyConstraints::FreezeRotation;
    auto* child = Object("child", {0, 3, 0});
    child->transform()->SetParent(root->transform(), false);
    child->transform()->SetLocalPosition({2, 0, 0});  // mirrored: world x = -2
    child->AddComponent<BoxCollider>()->center = {0.5f, 0, 0};
    Steps(100);
    // The collider's own centre is mirrored too: -(2 + 0.5) = -2.5. The last check looks at 2.5,
    // where it would be if the sign were lost.
    const Vector3 c = child->GetComponent<BoxCollider>()->worldShape().center;
    EXPECT_NEAR(c.x, -2.5f, 1e-3f);
    EXPECT_NEAR(c.y, 0.5f, 0.05f);
    EXPECT_TRUE(Physics::CheckSphere({-2.5f, 0.5f, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({2.5f, 0.5f, 0}, 0.1f));
}

TEST_F(PhysicsBodies, SleepAndWakeUp) {
    auto* rb = Body(Object("b", {0, 5, 0}));
    rb->Sleep();
    Steps(10);
    EXPECT_TRUE(rb->IsSleeping());
    // An exact comparison: a sleeping body must not take even one step of gravity.
    EXPECT_EQ(rb->transform()->position().y, 5.0f);
    rb->WakeUp();
    Steps(10);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(rb->transform()->position().y, 5.0f);
}

}  // namespace physics_test
