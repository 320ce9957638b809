/*
 * Gives the physics tests a fixed step and builders that place objects, colliders and bodies, so a
 * scene takes a few lines.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldFixture.h"

namespace physics_test {

// A headless world stepped one physics step per frame (dt 0.02), with builders for simple bodies.
class PhysicsWorldFixture : public testing_support::WorldFixture {
protected:
    static constexpr float kStep = 0.02f;

    void Steps(int n) { Step(n, kStep); }

    engine::GameObject* Object(const std::string& name, engine::Vector3 position, int layer = 0) {
        auto* go = Make(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go;
    }
    // The size is the full edge length around the position, unlike the half sizes given to
    // CheckBox. The box has no body of its own, so it stays static until Body is called on its
    // object.
    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size, int layer = 0) {
        auto* box = Object(name, position, layer)->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }
    // The object may already have colliders or get them later.
    engine::Rigidbody* Body(engine::GameObject* go, bool kinematic = false) {
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->isKinematic = kinematic;
        return rb;
    }
};

}  // namespace physics_test
