/*
 * Checks what rays, overlap tests and layer masks report for small hand-placed colliders. Most
 * tests put boxes, spheres or capsules at round coordinates and compare hits with distances worked
 * out from half sizes and radii. Some change a collider, a global setting or the layer matrix
 * between queries, and the order of those changes is part of the test. Several query straight
 * after a change, while others run a step or SyncTransforms first.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTestWorld.h"

namespace physics_test {
using namespace engine;

class PhysicsQueries : public PhysicsWorldFixture {};

TEST_F(PhysicsQueries, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // An unknown or empty name gives -1, and GetMask leaves unknown names out instead of shifting
    // by that value.
    EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::GetMask("Default", "Water"), 1 | 16);
    EXPECT_EQ(LayerMask::GetMask("nothing"), 0);
    LayerMask::SetLayerName(21, "PhysicsQueriesFloor");
    EXPECT_EQ(LayerMask::GetMask("PhysicsQueriesFloor"), 1 << 21);
    LayerMask::SetLayerName(0, "Renamed");  // builtin names stay
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    // Layer 40 has no bit in a 32-bit mask, so the call is ignored and the name reads back empty.
    LayerMask::SetLayerName(40, "x");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(PhysicsQueries, RaycastRespectsLayerMasks) {
    Box("near", {2, 0, 0}, {1, 1, 1}, 5);
    Box("middle", {4, 0, 0}, {1, 1, 1}, 8);
    Box("far", {6, 0, 0}, {1, 1, 1}, 21);
    Box("ignored", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, 2);  // Ignore Raycast: skipped by the default mask
    // Each distance is the box centre minus its half size, for example 4 - 0.5 = 3.5 for "middle".
    // With several layers in the mask the nearest box wins; a null name means that no hit is
    // expected.
    struct Case {
        int mask;
        const char* expected;
        float distance;
    } cases[] = {{Physics::DefaultRaycastLayers, "near", 1.5f}, {1 << 8, "middle", 3.5f}, {1 << 21, "far", 5.5f},
                 {(1 << 8) | (1 << 21), "middle", 3.5f}, {Physics::AllLayers, "ignored", 0.75f}, {1 << 10, nullptr, 0}};
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, c.mask);
        ASSERT_EQ(got, c.expected != nullptr) << c.mask;
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-4f);
        EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
        EXPECT_EQ(hit.transform.get(), hit.collider->transform());
    }
    // The near face is at 1.5, just beyond the 1.4 limit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.4f, 1 << 5));  // too short
    // The hits come back sorted by distance, so the first and last entries settle the order of all
    // three.
    const auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, (1 << 5) | (1 << 8) | (1 << 21));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject()->name(), "near");
    EXPECT_EQ(all[2].collider->gameObject()->name(), "far");
}

TEST_F(PhysicsQueries, RayStartingInsideAColliderDoesNotHitIt) {
    Box("around", {0, 0, 0}, {2, 2, 2});
    Object("ball", {5, 0, 0})->AddComponent<SphereCollider>();
    auto* capsule = Object("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->radius = 0.3f;
    RaycastHit hit;
    // The origin lies inside both the box and the capsule. Neither counts, not even where the ray
    // leaves them, so the first hit is the ball's surface at 5 - 0.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "ball");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}).size(), 1u);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
    // From outside, the same colliders are hit on their surfaces.
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "around");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

TEST_F(PhysicsQueries, TriggerInclusionRule) {
    Box("trigger", {3, 0, 0}, {1, 1, 1})->isTrigger = true;
    using Q = QueryTriggerInteraction;
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    // UseGlobal follows the static switch, whereas Ignore and Collide override it for a single
    // call, whichever way it is set.
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.1f, Physics::AllLayers, Q::UseGlobal));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, Physics::AllLayers, Q::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(Physics::CheckBox({3, 0, 0}, {0.1f, 0.1f, 0.1f}));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, Physics::AllLayers, Q::Collide));
}

TEST_F(PhysicsQueries, RotatedBoxAndShapes) {
    auto* box = Box("diamond", {0, 0, 0}, {2, 2, 2});
    box->transform()->SetEulerAngles({0, 45, 0});
    // Corner of the rotated box reaches x = sqrt(2); an unrotated box would stop at 1.
    EXPECT_TRUE(Physics::CheckSphere({1.35f, 0, 0}, 0.01f));
    // This point is inside an unrotated box, but lies about 1.34 from the centre in a direction
    // where the turned face is only 1 away.
    EXPECT_FALSE(Physics::CheckSphere({0.95f, 0, 0.95f}, 0.01f));
    // Query and box share the 45 degree turn, so along their common axes the query centre is 1.13
    // out on each. A half size of 0.1 reaches in to 1.03 and misses the face at 1; 0.2 reaches
    // 0.93 and overlaps.
    EXPECT_FALSE(Physics::CheckBox({1.6f, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Physics::CheckBox({1.6f, 0, 0}, {0.2f, 0.2f, 0.2f}, Quaternion::Euler(0, 45, 0)));

    auto* capsule = Object("capsule", {10, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->direction = 2;  // along z, caps included from z = -1 to 1
    EXPECT_TRUE(Physics::CheckSphere({10, 0, 0.95f}, 0.01f));
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 1.05f}, 0.01f));
    // Tells the direction apart: a capsule still standing along y would contain this point.
    EXPECT_FALSE(Physics::CheckSphere({10, 0.6f, 0}, 0.01f));
    EXPECT_TRUE(Physics::CheckBox({10, 0, -1.05f}, {0.1f, 0.1f, 0.1f}));
    RaycastHit hit;
    // z = 0.5 is where the straight part ends, so the ray meets the top at y = 0.5 with the normal
    // pointing up.
    ASSERT_TRUE(Physics::Raycast({10, 5, 0.5f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

TEST_F(PhysicsQueries, OverlapListsAndNonAllocLimit) {
    for (int i = 0; i < 5; ++i) Box("b", {float(i), 0, 0}, {0.5f, 0.5f, 0.5f}, i == 4 ? 8 : 0);
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 0}, 10).size(), 5u);
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 0}, 10, 1 << 8).size(), 1u);
    // The query covers x from 0.2 to 0.8. The first box ends at 0.25 and the second starts at
    // 0.75, so both are touched.
    EXPECT_EQ(Physics::OverlapBox({0.5f, 0, 0}, {0.3f, 0.1f, 0.1f}).size(), 2u);
    std::array<Collider*, 3> results{};
    // Five colliders overlap but the buffer holds three. The return value is the number written,
    // not the number found.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0, 0}, 10, results), 3);
    for (auto* c : results) EXPECT_NE(c, nullptr);
    std::vector<Collider*> vec(10, nullptr);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, vec), 1);
}

TEST_F(PhysicsQueries, CentreAndSizeChangesAreSeenAfterTheStep) {
    auto* box = Box("box", {0, 0, 0}, {1, 1, 1});
    EXPECT_FALSE(Physics::CheckSphere({3, 0, 0}, 0.1f));
    box->center = {3, 0, 0};
    Steps(1);
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    box->size = {1, 8, 1};
    // SyncTransforms brings the new size into the queries without advancing the simulation. Half
    // of 8 puts the top at y = 4.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::CheckSphere({3, 3.9f, 0}, 0.05f));
    // The scale multiplies the size: 8 * 0.5 / 2 = 2, so the probe at 1.9 hits and the one at 3.9
    // no longer does.
    box->transform()->SetLocalScale({1, 0.5f, 1});
    Steps(1);
    EXPECT_FALSE(Physics::CheckSphere({3, 3.9f, 0}, 0.05f));
    EXPECT_TRUE(Physics::CheckSphere({3, 1.9f, 0}, 0.05f));
}

TEST_F(PhysicsQueries, ZeroSizeCollidersDoNotBreakAnything) {
    auto* flat = Box("flat", {0, 0, 0}, {0, 0, 0});
    auto* ball = Object("ball", {3, 0, 0})->AddComponent<SphereCollider>();
    ball->radius = 0;
    auto* falling = Box("falling", {6, 2, 0}, {0, 0, 0});
    Body(falling->gameObject());
    Box("floor", {6, -0.5f, 0}, {4, 1, 4});
    Steps(20);
    // A collider of zero size still acts as a point: a query reaching its position finds it, and
    // one 0.4 away does not.
    EXPECT_TRUE(Physics::CheckBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}));
    EXPECT_FALSE(Physics::CheckBox({0.5f, 0, 0}, {0.1f, 0.1f, 0.1f}));
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.01f));
    EXPECT_FALSE(Physics::Raycast({-1, 0.5f, 0}, {1, 0, 0}, 2.0f));
    EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, {0, 0, 0}, Quaternion::identity(), 1 << 3));
    // Growing from zero must give a working collider again, with faces at 1.
    flat->size = {2, 2, 2};
    Steps(1);
    EXPECT_TRUE(Physics::CheckSphere({0.9f, 0, 0}, 0.01f));
}

TEST_F(PhysicsQueries, CollisionMatrixLetsBodiesPassThrough) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20}, 8);
    auto* ghost = Box("ghost", {0, 2, 0}, {1, 1, 1}, 9);
    Body(ghost->gameObject());
    auto* solid = Box("solid", {4, 2, 0}, {1, 1, 1}, 0);
    Body(solid->gameObject());
    // Set after the bodies exist but before the first step. The pair has no order, so it is read
    // back with the layers swapped.
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
    Steps(60);
    // The ghost falls for 1.2 s, about 7 units, straight through the floor, while the box on layer
    // 0 is stopped by it.
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
    // Queries do not use the matrix: the ghost's layer is still seen by masks.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, 1 << 8));
}

TEST_F(PhysicsQueries, DisabledAndInactiveCollidersAreNotSeen) {
    auto* box = Box("box", {0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    // No step runs between these changes and the checks, so enabling and activating must reach the
    // queries at once.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
}

}  // namespace physics_test
