/*
 * Checks that physics components work when built from scene JSON, and that a collider outlives its
 * body. The first test loads three objects, compares their fields and then steps the world to see
 * that the loaded values take part in the simulation. The second removes a Rigidbody in mid-fall
 * and expects the collider to stay where it was.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonText.h"
#include "engine/physics/PhysicsTestWorld.h"
#include "engine/scene/SceneManager.h"

namespace physics_test {
using namespace engine;

class PhysicsSceneFiles : public PhysicsWorldFixture {};

TEST_F(PhysicsSceneFiles, DesignerFieldsLoadFromASceneFile) {
    std::string error;
    auto* scene = SceneManager::LoadSceneFromDocument(Json::parse(R"({"objects": [
        {"id": 1, "name": "Floor", "layer": 8, "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
        {"id": 2, "name": "Character", "position": [0, 1, 0], "components": [
            {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": 1, "center": [0, 0.1, 0]}},
            {"type": "Rigidbody", "fields": {"mass": 70, "drag": 0.5, "useGravity": true, "isKinematic": false,
                                             "constraints": 112}}]},
        {"id": 3, "name": "Zone", "components": [
            {"type": "SphereCollider", "enabled": false, "fields": {"radius": 2, "isTrigger": true}}]}
    ]})"),
                                                      "physics", 1, LoadSceneMode::Single, error);
    // The loader's error text is printed when no scene comes back, and nothing below can run
    // without one.
    ASSERT_NE(scene, nullptr) << error;
    auto* character = GameObject::Find("Character");
    ASSERT_NE(character, nullptr);
    auto* capsule = character->GetComponent<CapsuleCollider>();
    auto* rb = character->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);
    EXPECT_EQ(capsule->center, Vector3(0, 0.1f, 0));
    EXPECT_FLOAT_EQ(rb->mass, 70);
    // The file stores constraints as a plain number; 112 must arrive as this value.
    EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(capsule->attachedRigidbody(), rb);
    EXPECT_TRUE(GameObject::Find("Zone")->GetComponent<SphereCollider>()->isTrigger);
    // The probe is about 1.3 from the origin, within Zone's radius of 2, and asks for triggers. It
    // stays empty because that collider is loaded disabled.
    EXPECT_FALSE(Physics::CheckSphere({1.2f, 0.5f, 0}, 0.05f, Physics::AllLayers, QueryTriggerInteraction::Collide));
    // The capsule starts with its bottom at 1 + 0.1 - 0.9 = 0.2, so it has a short drop before it
    // rests.
    Steps(50);
    // Resting on the floor: capsule bottom (centre 0.1 up, half height 0.9) at y = 0.
    EXPECT_NEAR(character->transform()->position().y, 0.8f, 0.05f);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, 1 << 8));
}

TEST_F(PhysicsSceneFiles, RemovingTheBodyLeavesItsCollidersStatic) {
    auto* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    auto* rb = Body(crate->gameObject());
    Steps(5);
    const float y = crate->transform()->position().y;
    EXPECT_LT(y, 3.0f);
    // Destroys just the component; the crate and its collider remain. From here y must not change
    // at all, and queries must find the box at the height where the fall stopped.
    Object::DestroyImmediate(rb);
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);
    Steps(5);
    EXPECT_EQ(crate->transform()->position().y, y);
    EXPECT_TRUE(Physics::CheckSphere({0, y, 0}, 0.1f));
}

}  // namespace physics_test
